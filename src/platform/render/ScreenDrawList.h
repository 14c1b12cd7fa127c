#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace qx {

class Sprite;
class Texture2D;

enum class TextAnchorH { Left, Center, Right };
enum class TextAnchorV { Top, Middle, Bottom };

// What an overlay draws in screen space during one frame, in submission order.
// Coordinates are pixels from the BOTTOM-LEFT corner of the window, y up: the same space as
// Input::mousePosition and Camera screen points, so widgets hit-test what they draw without a flip.
struct ScreenDrawCommand {
    enum class Kind { Rect, Quad, Text, PushClip, PopClip };
    Kind kind = Kind::Rect;
    Rect rect;                        // Rect, PushClip; Text: the box the text is placed in
    Color color = Color::white();
    // Quad: corners bottom-left, bottom-right, top-right, top-left, with texture coordinates in
    // 0..1 of the texture, v up (v = 0 is the bottom row). A null texture fills with the colour.
    std::shared_ptr<Texture2D> texture;
    Vector2 corners[4];
    Vector2 uvs[4];
    // Text
    std::string text;
    float pixelSize = 16.f;           // line height in pixels
    TextAnchorH alignH = TextAnchorH::Left;
    TextAnchorV alignV = TextAnchorV::Top;
    bool richText = false;
    bool wrap = false;                // break lines at the box width
};

class ScreenDrawList {
public:
    void FillRect(const Rect& r, Color c);
    // A whole sprite stretched over r (its texture region), tinted.
    void DrawSprite(const Sprite& sprite, const Rect& r, Color tint = Color::white());
    // A sprite nine-sliced by its borders so its corners keep their pixel size.
    void DrawSpriteSliced(const Sprite& sprite, const Rect& r, Color tint = Color::white(),
                          float borderScale = 1.f);
    // Any quad; see ScreenDrawCommand for the corner order.
    void DrawQuad(std::shared_ptr<Texture2D> texture, const Vector2 (&corners)[4], const Vector2 (&uvs)[4],
                  Color tint);
    void DrawText(std::string_view utf8, const Rect& box, float pixelSize, Color c,
                  TextAnchorH h = TextAnchorH::Left, TextAnchorV v = TextAnchorV::Top, bool richText = false,
                  bool wrap = false);
    // Clips everything until the matching PopClip to r (intersected with the enclosing clip).
    void PushClip(const Rect& r);
    void PopClip();

    const std::vector<ScreenDrawCommand>& Commands() const { return commands; }
    void Clear() { commands.clear(); }

private:
    std::vector<ScreenDrawCommand> commands;
};

// Screen-space drawers that run after the world each frame, lowest order first (ties: added first).
class ScreenOverlays {
public:
    using Drawer = std::function<void(ScreenDrawList&)>;
    static int Add(Drawer drawer, int order = 0);
    static void Remove(int id);
    // Runs every drawer into a fresh list; the backend calls this once a frame and draws the result.
    static const ScreenDrawList& Collect();
    static void Clear();
};

// Size of text as drawn: the window backend installs a measurer backed by its font; without one
// (headless) a fixed-advance estimate keeps layout code deterministic.
class TextMetrics {
public:
    using Measurer = std::function<Vector2(std::string_view utf8, float pixelSize, bool richText, float lineSpacing)>;
    // Width and height in pixels of the text's lines (rich-text tags take no room when richText).
    // Each line but the last takes its height times lineSpacing (below 0 counts as 0).
    static Vector2 Measure(std::string_view utf8, float pixelSize, bool richText = false, float lineSpacing = 1.f);
    static void SetMeasurer(Measurer m);
};

} // namespace qx
