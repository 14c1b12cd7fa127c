#pragma once
#include <memory>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace qx {

enum class SpriteDrawMode { Simple, Sliced, Tiled };
inline constexpr std::pair<SpriteDrawMode, const char*> kDrawModeNames[] = {{SpriteDrawMode::Simple, "simple"}, {SpriteDrawMode::Sliced, "sliced"}, {SpriteDrawMode::Tiled, "tiled"}};
inline void to_json(nlohmann::json& j, SpriteDrawMode e) { EnumToJson(j, e, kDrawModeNames); }
inline void from_json(const nlohmann::json& j, SpriteDrawMode& e) { EnumFromJson(j, e, kDrawModeNames); }

// Draws a sprite at its object's transform. Simple mode draws the sprite at its own size; sliced
// and tiled modes fill `size` (world units, placed by the sprite's pivot): sliced keeps the
// sprite's borders and stretches its middle, tiled repeats the whole sprite from the bottom-left,
// cutting the last row and column. In simple mode a material's main texture scale and offset repeat
// and scroll the sprite across it; a "Custom/TiledBackground" material does so in every draw mode,
// by its tiling and offset values, over the whole drawn rectangle.
class SpriteRenderer : public Renderer {
public:
    // The small fields first: they fill the renderer's tail padding.
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    Vector2 size{1, 1};

    Kind kind() const override { return Kind::Sprite; }

    // The drawn rectangle in local space (before flips); empty without a sprite.
    Rect LocalRect() const;
    // Adds this sprite's triangles, mapped by `toScreen` (object space to pixels).
    void AppendGeometry(const Affine2& toScreen, Mesh& mesh) const;
};

} // namespace qx
