#pragma once
#include <optional>

#include "platform/Math.h"

namespace qx {
class SpriteRenderer;
class Transform;
} // namespace qx

// The eight push directions the pushers are configured by, 0 east counter-clockwise to 7
// south-east. Not normalised: diagonal pushes are stronger.
class ShiftDirection {
public:
    // The direction of a whole code 0-7; none for any other value.
    static std::optional<qx::Vector2> FromCode(float code);
    // The code of a direction; 1 when it is none of the eight.
    static float Code(qx::Vector2 direction);
    // Turns the owner's first child (its arrow) to point along the direction.
    static void TurnArrow(qx::Transform* owner, qx::Vector2 direction);
    // Authoring: turns an arrow sprite itself to point along the direction.
    static void TurnSprite(qx::SpriteRenderer* arrow, qx::Vector2 direction);
};
