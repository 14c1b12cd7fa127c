/*
 * Builds sprites as checked regions of a texture, maps points of a region to texture coordinates,
 * and converts sprite pointers to and from JSON by name. Create fits the rectangle to the texture,
 * which UV then relies on to stay within 0..1 for inputs in that range.
 */
#include "platform/render/Sprite.h"

#include <stdexcept>
#include <nlohmann/json.hpp>

#include "platform/render/Sprites.h"

namespace qx {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
    if (!texture) return nullptr;
    // Keep the region inside the texture so drawing never samples past its edge.
    float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // The corner is clamped first because the size limits depend on it: in a texture 100 wide, x =
    // 90 with width 20 becomes width 10.
    rect.x = std::clamp(rect.x, 0.f, tw);
    rect.y = std::clamp(rect.y, 0.f, th);
    rect.width = std::clamp(rect.width, 0.f, tw - rect.x);
    rect.height = std::clamp(rect.height, 0.f, th - rect.y);
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    // size() divides by this, so zero and negative values are replaced.
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
    s->border = border;
    s->name = s->texture->name;
    return s;
}

Vector2 Sprite::UV(float fx, float fy) const {
    // Without a texture the divisor is 1, so the result is in pixels.
    float tw = texture ? static_cast<float>(texture->width()) : 1.f;
    float th = texture ? static_cast<float>(texture->height()) : 1.f;
    return {(rect.x + fx * rect.width) / tw, (rect.y + fy * rect.height) / th};
}

} // namespace qx

void nlohmann::adl_serializer<std::shared_ptr<qx::Sprite>>::to_json(json& j, const std::shared_ptr<qx::Sprite>& s) {
    j = s ? json(qx::Sprites::NameOf(s)) : json(nullptr);
}

void nlohmann::adl_serializer<std::shared_ptr<qx::Sprite>>::from_json(const json& j, std::shared_ptr<qx::Sprite>& s) {
    // Null and an empty name both mean no sprite; any other name must be found or loading throws.
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        s.reset();
        return;
    }
    std::string name = j.get<std::string>();
    s = qx::Sprites::Get(name);
    if (!s) throw std::runtime_error("unknown sprite \"" + name + "\"");
}
