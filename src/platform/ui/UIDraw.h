#pragma once
#include "platform/Math.h"

namespace qx {

class ScreenDrawList;

// What a widget draws into: the frame's screen list and the alpha of the groups above it.
struct UIPaint {
    ScreenDrawList& list;
    float alpha = 1.f;
    Color Faded(Color c) const { return {c.r, c.g, c.b, c.a * alpha}; }
};

// A widget that draws something of its own over its subtree (the caret of an input field).
struct IDrawOverlay {
    virtual ~IDrawOverlay() = default;
    virtual void PopulateOverlay(UIPaint& paint) = 0;
};

// Every visible widget of every active root canvas, canvases in sorting order and widgets in tree
// order (later on top); masks become clip pushes around what they hold. Installed as a screen
// overlay below the default order, so debug overlays draw over the interface.
void DrawUI(ScreenDrawList& list);
inline constexpr int kUIOverlayOrder = -100;

} // namespace qx
