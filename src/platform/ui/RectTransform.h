#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace qx {

class Canvas;

// Where a widget sits inside its parent's rectangle, in canvas units. The anchors are fractions of
// the parent rectangle; the pivot is a fraction of this one; anchoredPosition moves the pivot away
// from its anchor point; sizeDelta is what the size adds to the anchors' span. The transform's
// local scale grows the rectangle about its pivot; rotation is not used by the interface.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.f, 100.f};

    // The rectangle on screen, in pixels from the bottom-left corner.
    Rect ScreenRect() const;
    // Screen pixels per canvas unit of this rectangle's contents (x and y differ under a scale).
    Vector2 PixelsPerUnit() const;
    // Size in canvas units, and setting it without moving the anchors.
    Vector2 size() const;
    void SetSize(Vector2 s);
    void SetSizeWithCurrentAnchors(int axis, float s);  // axis 0 = width, 1 = height
    // This rectangle in its own canvas units, relative to the pivot.
    Rect rect() const;

    bool ContainsScreenPoint(Vector2 screen) const { return ScreenRect().Contains(screen); }
    // A screen point in this rectangle's units, relative to its pivot.
    Vector2 ScreenToLocal(Vector2 screen) const;

    RectTransform* parentRect() const;
    // The outermost canvas above (or on) this object; null outside any canvas.
    Canvas* rootCanvas() const;

    // The object's rectangle, added with default values when it has none.
    static RectTransform* Of(GameObject* go);

private:
    struct Frame {
        Rect px;
        Vector2 ppu;  // pixels per unit inside
    };
    Frame Compute() const;
    Frame ParentFrame() const;
};

} // namespace qx
