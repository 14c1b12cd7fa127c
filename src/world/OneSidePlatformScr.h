#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class BoxCollider2D;
class Collider2D;
} // namespace qx

// A platform that bodies pass through from its open side: its trigger area (OneSideTriggerScr)
// switches collisions with the platform off for what is inside.
class OneSidePlatformScr : public qx::Component {
public:
    qx::Ref<qx::BoxCollider2D> bc;

    void Awake() override;

    // Every collider of the local hero, its probes included, passes through while stop_f holds.
    void StopHero(bool stop_f);
    void StopThis(qx::Collider2D* cd);
    void UnstopThis(qx::Collider2D* cd);
};
