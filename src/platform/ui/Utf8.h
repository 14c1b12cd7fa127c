#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qx::utf8 {

// Length in bytes of the well-formed sequence at s[i], or 0 when it is malformed or cut short.
size_t SequenceLength(std::string_view s, size_t i);
uint32_t Decode(std::string_view s, size_t i);
void Append(std::string& out, uint32_t cp);
size_t CodePointCount(std::string_view s);
// Byte offset of code point `index` (clamped to the end).
size_t OffsetOf(std::string_view s, size_t index);
// Start of the code point before / after byte offset i (a code point boundary).
size_t Previous(std::string_view s, size_t i);
size_t Next(std::string_view s, size_t i);
// Well-formed text only: malformed bytes are dropped.
std::string Sanitize(std::string_view s);

} // namespace qx::utf8
