#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class ShiftTileScr;
namespace qx {
class SpriteRenderer;
}

// Pushes one shift tile along its direction every physics step, always on. Without a tile set on
// the template it pushes the tile on its own object.
class ShiftConstSpeed : public qx::Component {
public:
    qx::Ref<ShiftTileScr> shiftObj;
    qx::Vector2 direction{1, 0};
    qx::Ref<qx::SpriteRenderer> arrowSprite;
    float speedM = 1; // kept for the templates; the push is the direction alone

    void Awake() override;
    void FixedUpdate() override;
    // Codes 0-7 turn the direction (and the arrow, the first child); anything else changes nothing.
    void SetAngle(float code);
    // Authoring: the arrow points along the direction.
    void OnValidate();
};
