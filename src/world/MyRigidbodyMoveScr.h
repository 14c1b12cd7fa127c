#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Rigidbody2D;
class Transform;
} // namespace qx

// Walks a body through points by setting its velocity every physics step, in the path mover's
// first four orders: one way, loop, back and forth, loop with a jump back to point 0.
class MyRigidbodyMoveScr : public qx::Component {
public:
    std::vector<qx::Vector3> posQueue;
    float speed = 0.1f;
    int mode = 0;
    int index = 0;
    int index_dir = 1;
    float delitel = 100;
    bool isActive = true;
    qx::Ref<qx::Rigidbody2D> rb;

    void Awake() override;
    void FixedUpdate() override;
    void CopyPos(qx::Transform* dots);
};
