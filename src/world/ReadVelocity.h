#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Rigidbody2D;
}

// Developer tool: shows a body's velocity in the inspector.
class ReadVelocity : public qx::Component {
public:
    qx::Vector2 speed;
    qx::Ref<qx::Rigidbody2D> rb;

    void Awake() override;
    void Update() override;
};
