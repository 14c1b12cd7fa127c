#pragma once
#include <string_view>

// Names a level maker types for files the editor keeps (curves, sprites): they become file and
// entry names, so they never carry a folder, a parent step or a control character.
class UserFileName {
public:
    static constexpr size_t MAX_LENGTH = 64;

    UserFileName() = delete;
    // Letters, digits, blanks, '_', '-' and '.', 1 to MAX_LENGTH bytes, no "..", no leading '.' or
    // blank and no trailing blank or '.'.
    static bool IsValid(std::string_view name);
};
