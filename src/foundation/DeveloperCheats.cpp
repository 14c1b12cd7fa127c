/*
 * Gates cheats on an environment variable that is read again at each check. Only the exact value
 * "1" allows them; unset, empty or "true" refuses.
 */
#include "foundation/DeveloperCheats.h"

#include <cstdlib>
#include <string>

#include "platform/Log.h"

bool DeveloperCheats::Allowed() {
    const char* v = std::getenv(ENV);
    return v && std::string_view(v) == "1";
}

bool DeveloperCheats::Permit(std::string_view cheat) {
    if (Allowed()) return true;
    qx::Log::Warning(std::string("Developer cheat refused outside a developer run: ").append(cheat));
    return false;
}
