#pragma once
#include <string>
#include <string_view>

#include "platform/render/TextMesh.h"
#include "platform/ui/Graphic.h"

namespace qx {

// A label: text placed in the rectangle by its alignment, fontSize canvas units per line, with the
// rich-text tags <b>, <i>, <color=#RRGGBB(AA)> and <size=N> when richText is on, broken into lines
// at the rectangle's width when wrap is on. The renderer lays it out with its font; TextMetrics
// gives the same sizes to layout code here.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 14.f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;

    // Line height on screen, in pixels.
    float pixelSize();
    // Size the text wants without wrapping, in canvas units.
    Vector2 preferredSize();
    void Populate(UIPaint& paint) override;
};

} // namespace qx
