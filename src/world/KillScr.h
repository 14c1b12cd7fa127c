#pragma once
#include "platform/Component.h"

namespace qx {
class Collider2D;
class GameObject;
} // namespace qx

// A hazard: hits the local hero, kills a movable body whose defence is below its damage.
class KillScr : public qx::Component {
public:
    int kill_type = 100; // the damage dealt
    bool isTrig = false;

    void Awake() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnCollisionEnter2D(const qx::Collision2D& collision) override;
    void React(qx::GameObject* o);
};
