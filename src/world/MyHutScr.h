#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class BoxCollider2D;
class Rigidbody2D;
} // namespace qx

// A moving hut that carries the hero inside it: after every frame's updates the hero inside is
// moved by as much as the hut moved in that frame.
class MyHutScr : public qx::Component {
public:
    qx::Ref<qx::BoxCollider2D> bc;
    qx::Ref<qx::GameObject> body; // the hut's own body, never carried
    qx::Ref<qx::Rigidbody2D> rb;
    qx::Vector3 dv;
    qx::Vector3 vec;
    // One entry per collider inside, so an object leaves the list with its last collider.
    std::vector<qx::Ref<qx::GameObject>> onHut;

    void Awake() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;
    void LateUpdate() override;
};
