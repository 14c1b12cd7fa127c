#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Transform;
}

// Follows a target every frame: state 1 sits on it (offset, optionally inside bounds), state 2
// glides in by `speed` units a frame and then sits, state 3 eases towards it by the fraction `speed`.
class PursueTargetScr : public qx::Component {
public:
    qx::Ref<qx::Transform> target;
    qx::Vector3 delay;
    int state = 1;
    float speed = 0.3f;
    bool fromUI = false; // the target is an interface element, placed in screen pixels
    qx::Vector3 tpos;
    qx::Vector2 minMaxX; // (min, max); (0, 0) = no bounds
    qx::Vector2 minMaxY;
    bool removeHook = false;
    bool startFromTarget = false;
    qx::Vector3 pos;

    void OnEnable() override { JumpToTarget(); }
    void OnDisable() override { JumpToTarget(); }
    void Update() override;

private:
    void JumpToTarget();
    // Where the target asks the object to be, offset included.
    bool Goal(qx::Vector3& goal);
};
