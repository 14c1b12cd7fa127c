#pragma once
#include <string>
#include <string_view>

namespace qxweb {

// Whether uploaded bytes are a floor as the game sends it: the map container (signature, then a
// ZIP archive holding the text map) or a GZip-compressed text map. `why` says what is wrong.
bool IsFloorFile(std::string_view bytes, std::string& why);
// A text map: UTF-8 without NUL bytes whose first line starts with a header field.
bool IsMapText(std::string_view text);
// Valid UTF-8 with no control characters other than tab; at most maxChars code points.
bool IsCleanText(std::string_view text, size_t maxChars, bool allowNewlines);

} // namespace qxweb
