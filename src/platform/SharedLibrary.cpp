/*
 * Opens the first library that loads from a list of names and looks up functions in it, keeping
 * failures as text.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace qx {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names) {
    std::string tried;
    for (const char* name : names) {
        // Local: its symbols stay out of the program's own lookups.
        if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))) return;
        if (!tried.empty()) tried += ", ";
        tried += name;
    }
    error = "none of " + tried + " could be opened";
    // dlerror describes only the last failed name.
    if (const char* why = dlerror()) error += std::string(" (") + why + ")";
}

void* SharedLibrary::Find(const char* name) {
    if (!handle) return nullptr;
    void* fn = dlsym(handle, name);
    // An earlier error stays, so the first missing function is the one reported.
    if (!fn && error.empty()) error = std::string("the library has no ") + name;
    return fn;
}

} // namespace qx
