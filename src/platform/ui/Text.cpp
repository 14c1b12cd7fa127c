/*
 * Draws a label and measures it for layout code. Font size is held in canvas units, so both paths
 * scale it by the rectangle's vertical pixels per unit before using it, and preferredSize converts
 * the measured pixels back.
 */
#include "platform/ui/Text.h"

#include "platform/Registry.h"
#include "platform/render/ScreenDrawList.h"
#include "platform/ui/RectTransform.h"

namespace qx {

QX_COMPONENT(Text) {
    r.base<Graphic>()
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("richText", &Text::richText)
        .field("wrap", &Text::wrap);
}

float Text::pixelSize() { return fontSize * rectTransform()->PixelsPerUnit().y; }

Vector2 Text::preferredSize() {
    Vector2 ppu = rectTransform()->PixelsPerUnit();
    Vector2 px = TextMetrics::Measure(text, fontSize * ppu.y, richText);
    // Each axis is divided by its own scale, and an axis with no scale reports 0 instead of
    // dividing by zero.
    return {ppu.x > 0 ? px.x / ppu.x : 0.f, ppu.y > 0 ? px.y / ppu.y : 0.f};
}

void Text::Populate(UIPaint& paint) {
    if (text.empty()) return;
    // The alignment number counts along rows of three: the remainder picks the column and the
    // quotient the row. A value of 5 gives 5 % 3 = 2, Right, and 5 / 3 = 1, Middle. The tables
    // depend on that enum order.
    int a = static_cast<int>(alignment);
    static constexpr TextAnchorH kH[] = {TextAnchorH::Left, TextAnchorH::Center, TextAnchorH::Right};
    static constexpr TextAnchorV kV[] = {TextAnchorV::Top, TextAnchorV::Middle, TextAnchorV::Bottom};
    paint.list.DrawText(text, rectTransform()->ScreenRect(), pixelSize(), paint.Faded(DrawColor()), kH[a % 3],
                        kV[a / 3], richText, wrap);
}

} // namespace qx
