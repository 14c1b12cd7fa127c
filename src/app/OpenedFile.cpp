/*
 * Makes the start link from a command-line argument: one that already begins with "file:" or
 * "content:" passes through unchanged, and a path is made absolute, normalised and escaped byte by
 * byte.
 */
#include "app/OpenedFile.h"

#include <filesystem>
#include <system_error>

std::string OpenedFileLink(std::string_view argument) {
    if (argument.starts_with("file:") || argument.starts_with("content:")) return std::string(argument);
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(argument), ec);
    if (ec) path = std::filesystem::path(argument);
    // Everything but the plain characters is escaped, so blanks, '%' and '#' survive the link.
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string link = "file://";
    for (const char ch : path.lexically_normal().string()) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            link += ch;
        } else {
            // The byte is unsigned, so both halves index 0 to 15: a blank, 0x20, becomes "%20".
            link += '%';
            link += hex[c >> 4];
            link += hex[c & 15];
        }
    }
    return link;
}
