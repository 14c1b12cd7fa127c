/*
 * Converts between direction codes and vectors through one table, and turns arrows to match. Both
 * lookups walk the same table, so a listed code survives the round trip.
 */
#include "world/ShiftDirection.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// The index is the code, so reordering entries would change the meaning of stored parameters.
constexpr qx::Vector2 kDirections[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
} // namespace

std::optional<qx::Vector2> ShiftDirection::FromCode(float code) {
    for (int i = 0; i < 8; ++i)
        if (code == static_cast<float>(i)) return kDirections[i];
    return std::nullopt;
}

float ShiftDirection::Code(qx::Vector2 direction) {
    for (int i = 0; i < 8; ++i)
        if (direction == kDirections[i]) return static_cast<float>(i);
    return 1;
}

namespace {
void Turn(qx::Transform* arrow, qx::Vector2 direction) {
    // Direction (-1, 1) gives 135 degrees, so the arrow's picture has to point east when unturned.
    arrow->SetLocalEulerAngles({0, 0, std::atan2(direction.y, direction.x) * qx::Mathf::Rad2Deg});
}
} // namespace

void ShiftDirection::TurnArrow(qx::Transform* owner, qx::Vector2 direction) {
    if (qx::Transform* arrow = owner ? owner->GetChild(0) : nullptr) Turn(arrow, direction);
}

void ShiftDirection::TurnSprite(qx::SpriteRenderer* arrow, qx::Vector2 direction) {
    if (arrow) Turn(arrow->transform(), direction);
}
