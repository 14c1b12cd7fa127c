#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace qx {

// The system clipboard's text. Without a window backend (tests, headless runs) it is a text kept for
// the run, so copy and paste still meet.
class Clipboard {
public:
    static std::string GetText();
    static void SetText(std::string_view text);
    // The window backend's clipboard; empty functions go back to the kept text.
    static void SetBackend(std::function<std::string()> get, std::function<void(std::string_view)> set);
};

} // namespace qx
