#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Rigidbody2D;
}

// A body that drifts along with the hero, at a fraction of its velocity, while the hero touches it.
class StendMove : public qx::Component {
public:
    qx::Ref<qx::Rigidbody2D> rb;
    float ss = 4; // the hero's velocity is divided by this
    qx::Vector2 v;

    void Awake() override;
    void OnTriggerStay2D(qx::Collider2D* other) override;
};
