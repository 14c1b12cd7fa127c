#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace qx {

// A stretch of text with one style.
struct TextRun {
    std::string text;
    Color color = Color::white();
    bool bold = false;
    bool italic = false;
    float sizeScale = 1.f;  // <size=N> relative to the base size
    bool newLine = false;   // the run starts a new line
    bool operator==(const TextRun&) const = default;
};

// Splits text into styled runs. With rich text on, the tags <b>, <i>, <color=#RRGGBB(AA)|name> and
// <size=N> (N in pixels of a base size given by the caller) open styles that the matching closing
// tag ends; anything else that looks like a tag stays as text. Line breaks start new runs.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, float basePixelSize, bool richText);

// The text with rich-text tags removed (what shows).
std::string StripRichText(std::string_view text);

// Code points in UTF-8 text (malformed bytes count one each).
size_t Utf8Length(std::string_view text);

} // namespace qx
