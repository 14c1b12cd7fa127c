#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace qx {

// A stretch of text in one style.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    float size = 0;
    bool operator==(const TextRun&) const = default;
};

// Splits labels written with <color=#RRGGBB(AA)>, <b> and <size=N> (and their closing tags) into
// runs. Tags nest; a tag that is not one of these, or is malformed, stays in the text as written,
// and so does a closing tag with nothing open. Runs of the same style are merged.
std::vector<TextRun> ParseRichText(std::string_view source, float baseSize, Color baseColor, bool baseBold);

// Width of text until real font metrics are wired in: a fixed advance per code point.
inline constexpr float kAdvancePerSize = 0.55f;
float EstimateTextWidth(std::string_view utf8, float size);

} // namespace qx
