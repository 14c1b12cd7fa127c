#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Transform;
}

// Puts its object where its target is after every frame's updates, on the axes asked for, shifted
// by an offset and optionally snapped to a grid; it goes away with its target.
class CopyTargerTrScr : public qx::Component {
public:
    qx::Ref<qx::Transform> target;
    qx::Vector2 delay; // offset added to the copied position
    bool copyTargetScale = false;
    bool copyTargetRotation = false;
    bool onlyIfEnable = false;
    bool copyTargetX = true;
    bool copyTargetY = true;
    qx::Vector2 cellsSize; // grid step; zero means no grid
    qx::Vector3 vec;       // the copied position, before the offset
    qx::Vector3 snapped;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void setTarget(qx::Transform* n_target, float n_delay_x, float n_delay_y);
};
