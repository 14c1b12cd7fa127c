/*
 * Works out the box a text fills, first in local space from the measured size and the anchor, then
 * in world space through the object's transform. Nothing is cached, so each call measures the text
 * again.
 */
#include "platform/render/TextMesh.h"

#include "platform/FieldCodecs.h"
#include "platform/Registry.h"
#include "platform/render/ScreenDrawList.h"

namespace qx {

QX_COMPONENT(TextMesh) {
    r.base<Renderer>()
        .field("text", &TextMesh::text)
        .field("color", &TextMesh::color)
        .field("characterSize", &TextMesh::characterSize)
        .field("fontSize", &TextMesh::fontSize)
        .field("anchor", &TextMesh::anchor)
        .field("alignment", &TextMesh::alignment)
        .field("richText", &TextMesh::richText)
        .field("lineSpacing", &TextMesh::lineSpacing);
}

Rect TextMesh::LocalBounds() const {
    Vector2 px = TextMetrics::Measure(text, FontPixelSize(), richText, lineSpacing);
    float k = WorldPerPixel();
    float w = px.x * k, h = px.y * k;
    // Relies on TextAnchor listing its values row by row: a % 3 is the column and a / 3 the row.
    // MiddleRight is 5, so x = -w and y = -h / 2.
    int a = static_cast<int>(anchor);
    float x = a % 3 == 0 ? 0.f : a % 3 == 1 ? -w * 0.5f : -w;
    float y = a / 3 == 0 ? -h : a / 3 == 1 ? -h * 0.5f : 0.f;
    return {x, y, w, h};
}

Rect TextMesh::bounds() const {
    Rect l = LocalBounds();
    const Affine2& m = transform()->World();
    Vector2 pts[4] = {m.Apply({l.x, l.y}), m.Apply({l.x + l.width, l.y}), m.Apply({l.x + l.width, l.y + l.height}),
                      m.Apply({l.x, l.y + l.height})};
    // A rotated box needs all four corners: 2 by 1 turned 90 degrees becomes 1 by 2.
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (auto& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace qx

QX_FIELD_TYPE(qx::TextAnchor);
QX_FIELD_TYPE(qx::TextAlignment);
