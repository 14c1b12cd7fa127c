#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace qx {

// The running app: its end, its version text and handing a web address to the desktop's browser.
class Application {
public:
    // Game code asks the app to end; the window backend ends it after the frame.
    static inline bool quitRequested = false;

    static const std::string& version();
    // Only http and https addresses are handed on (to xdg-open, as one argument, never through a
    // shell); false for anything else or when the browser cannot be started.
    static bool OpenURL(std::string_view url);
    // Tests (and headless runs) see the addresses instead of a browser; empty: the desktop's.
    static void SetUrlOpener(std::function<bool(std::string_view)> opener);
};

} // namespace qx
