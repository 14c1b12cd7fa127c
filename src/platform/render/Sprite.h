#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Math.h"
#include "platform/render/Texture2D.h"

namespace qx {

// Nine-slice borders in texture pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// A region of a texture drawn as a picture: its rectangle in texture pixels (from the bottom-left),
// the pivot the object's position sits on (0..1 of the rectangle), and how many pixels make one
// world unit.
class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.f,
                                          SpriteBorder border = {});

    std::shared_ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.f;
    SpriteBorder border;
    std::string name;

    // Size in world units.
    Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // Rectangle in world units relative to the pivot.
    Rect bounds() const {
        Vector2 s = size();
        return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    }
    // Texture coordinates of a point of the rectangle given in 0..1 of it (v up).
    Vector2 UV(float fx, float fy) const;
};

} // namespace qx

// Content names sprites by their name in the sprite table.
template <>
struct nlohmann::adl_serializer<std::shared_ptr<qx::Sprite>> {
    static void to_json(json& j, const std::shared_ptr<qx::Sprite>& s);
    static void from_json(const json& j, std::shared_ptr<qx::Sprite>& s);
};
