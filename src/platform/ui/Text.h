#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace qx {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
NLOHMANN_JSON_SERIALIZE_ENUM(TextAnchor, {{TextAnchor::UpperLeft, "UpperLeft"},
                                          {TextAnchor::UpperCenter, "UpperCenter"},
                                          {TextAnchor::UpperRight, "UpperRight"},
                                          {TextAnchor::MiddleLeft, "MiddleLeft"},
                                          {TextAnchor::MiddleCenter, "MiddleCenter"},
                                          {TextAnchor::MiddleRight, "MiddleRight"},
                                          {TextAnchor::LowerLeft, "LowerLeft"},
                                          {TextAnchor::LowerCenter, "LowerCenter"},
                                          {TextAnchor::LowerRight, "LowerRight"}})

// A laid-out run: where one styled piece of one line goes, in screen pixels.
struct TextLayoutRun {
    std::string text;
    Rect rect;
    float fontSize = 0;  // pixels
    Color color;
    bool bold = false;
};

// A label. Font size is in canvas units; lines break at '\n' and, when wrap is on, between words
// (a word longer than the line is cut). Lines are 1.2 font sizes apart times lineSpacing.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 14.f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool bold = false;
    bool wrap = true;
    float lineSpacing = 1.f;

    std::vector<TextLayoutRun> Layout();
    // Size the text wants, in canvas units, with no wrapping.
    Vector2 preferredSize();
    void Populate(UIDrawList& list) override;
};

} // namespace qx
