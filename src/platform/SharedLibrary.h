#pragma once
#include <initializer_list>
#include <string>

namespace qx {

// A system library opened when a run first needs it instead of at start-up, so that a program pays
// for the libraries only some runs use (web requests, the desktop keyring) only in those runs.
class SharedLibrary {
public:
    // Opens the first of `names` that loads.
    explicit SharedLibrary(std::initializer_list<const char*> names);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    // Never closes it: functions taken from it stay callable for the rest of the run.
    ~SharedLibrary() = default;

    // True while the library opened and every Bind so far found its function.
    bool ok() const { return error.empty(); }
    // Why it is not usable: the library or the first function that is missing.
    const std::string& Error() const { return error; }

    // Points `fn` at the library's function `name`; null (and not ok) when there is none.
    template <class F>
    void Bind(F*& fn, const char* name) {
        fn = reinterpret_cast<F*>(Find(name));
    }

private:
    void* Find(const char* name);
    void* handle = nullptr;
    std::string error;
};

} // namespace qx
