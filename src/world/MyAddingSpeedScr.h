#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Rigidbody2D;
}

// A sideways shove that fades: the body gains `spd` each step while `spd` runs down to nothing.
class MyAddingSpeedScr : public qx::Component {
public:
    float spd = 0;
    float time = 0;
    qx::Ref<qx::Rigidbody2D> rb;
    float dx = 0.2f;

    void Awake() override;
    void FixedUpdate() override;
    // The body's vertical speed is replaced at once; its horizontal one grows over the next steps.
    void Set(qx::Vector2 speed, float time_f);
    void remove();
};
