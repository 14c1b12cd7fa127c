#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"

namespace qx {

// One thing the interface asks the renderer to draw, in screen pixels from the bottom-left corner,
// after the world. Items come in drawing order (later on top).
struct UIDrawItem {
    enum class Kind { Rect, Sprite, Text };
    Kind kind = Kind::Rect;
    Rect rect;
    Color color{1, 1, 1, 1};
    std::string sprite;       // Sprite: sprite name
    Rect uv{0, 0, 1, 1};      // Sprite: the part of the sprite shown (fills crop it)
    std::string text;         // Text: one run of one line, UTF-8
    float fontSize = 0;       // Text: pixels
    bool bold = false;        // Text
    bool clipped = false;     // clip applies
    Rect clip;
};

struct UIDrawList {
    std::vector<UIDrawItem> items;
    // State of the subtree being walked: its clip and its group alpha (multiplied into every item).
    Rect clip;
    bool clipped = false;
    float alpha = 1.f;
    struct Clip {
        Rect clip;
        bool clipped;
        float alpha;
    };

    void AddRect(Rect r, Color c);
    void AddSprite(Rect r, const std::string& sprite, Color c, Rect uv = {0, 0, 1, 1});
    void AddText(Rect r, std::string text, float fontSize, bool bold, Color c);
};

// A widget that draws something of its own over its subtree (the caret of an input field).
struct IDrawOverlay {
    virtual ~IDrawOverlay() = default;
    virtual void PopulateOverlay(UIDrawList& list) = 0;
};

// The draw items of every visible widget of every active canvas, this frame. The window backend
// calls it in its render pass; tests read it.
UIDrawList BuildUIDrawList();

} // namespace qx
