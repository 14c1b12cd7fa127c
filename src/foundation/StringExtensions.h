#pragma once
#include <string>
#include <string_view>

// Text helpers for game code.
class StringExtensions {
public:
    StringExtensions() = delete;
    // The localisation table's text for key in the current language (the key itself when the
    // table has no text for it).
    static std::string Localize(std::string_view key);
};
