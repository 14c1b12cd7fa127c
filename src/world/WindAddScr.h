#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Rigidbody2D;
}

// Developer tool: logs a body's horizontal speed every physics step and adds up the speeds handed to
// it; it moves nothing. Once those add up to nothing it takes itself off.
class WindAddScr : public qx::Component {
public:
    qx::Vector2 speed;
    qx::Ref<qx::Rigidbody2D> rb;

    void Awake() override;
    void FixedUpdate() override;
    void AddSpeed(float x, float y);
};
