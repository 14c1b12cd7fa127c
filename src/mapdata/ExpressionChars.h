#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Character classes of expression texts. Texts are UTF-8; a malformed byte reads as U+FFFD, one byte
// long, so no input can make a scanner stall or read past the end.
class ExpressionChars {
public:
    // The code point starting at pos; 'length' receives its byte count (pos must be < text.size()).
    static char32_t Decode(std::string_view text, size_t pos, size_t& length);
    // The code point ending just before pos (pos must be > 0).
    static char32_t DecodeBefore(std::string_view text, size_t pos, size_t& length);
    static void Append(std::string& out, char32_t c);
    static std::string ToUtf8(char32_t c);
    // The text as a log line quotes it: at most about maxBytes of it, cut between characters, with
    // "…" and the whole length when cut.
    static std::string Excerpt(std::string_view text, size_t maxBytes = 80);

    // Unicode white space (tabs, line ends, spaces and separators of every kind).
    static bool IsWhiteSpace(char32_t c);
    static bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
    // Decimal digit of any script.
    static bool IsDigit(char32_t c);
    // Letter of any script. Outside Latin, Greek and Cyrillic the table is coarse by block: it only
    // decides which error such a text gets, since no name of ours uses those letters.
    static bool IsLetter(char32_t c);
    // Word character as maps' rewrite rules see it: letter, decimal digit, combining mark or connector.
    static bool IsWordChar(char32_t c);
};
