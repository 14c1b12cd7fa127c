#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Transform;
}

// While the local hero stands in its trigger area, its target leans after the hero: a step of at
// most `speed` a frame, kept to its starting line on the axes that are not followed.
class MoveToHeroInTrigger : public qx::Component {
public:
    float speed = 3;
    qx::Ref<qx::Transform> target;
    bool isActive = false;
    qx::Vector3 vec;  // the last position given to the target
    qx::Vector3 sp;   // this object's position at creation
    bool isX = true, isY = false;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;
    // One frame of the lean toward a hero standing at `hero`.
    void Lean(qx::Vector3 hero);
};
