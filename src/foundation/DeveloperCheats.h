#pragma once
#include <string_view>

// Developer cheats (heroes that cannot be hurt, progress set by hand) act only in a developer run,
// one started with QUORVEX_DEVELOPER=1, so a scene or panel that asks for one cannot hand it to a
// normal player.
class DeveloperCheats {
public:
    DeveloperCheats() = delete;
    static constexpr const char* ENV = "QUORVEX_DEVELOPER";

    static bool Allowed();
    // Whether the named cheat may act now; a refused one gets a log line.
    static bool Permit(std::string_view cheat);
};
