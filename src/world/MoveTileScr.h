#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class HeroMoveScr;

// Base of the movers that a script drives (path movers, rotators, shift tiles). They do not push
// riders through physics: each publishes the displacement of its current physics step, which the
// colliders it equips with a TransformDeltaScr hand to whoever stands on them.
class MoveTileScr : public qx::Component {
public:
    // The displacement of the current step, in the coordinates of the mover's parent.
    qx::Vector3 nowDelta;
    // The local position the mover takes at the start of its next physics step.
    qx::Vector3 newPos;
    qx::Ref<HeroMoveScr> heroOnMe; // kept for callers; nothing steers by it

    void Awake() override;

    // Gives every solid collider of this mover's tree that has none a TransformDeltaScr.
    virtual void GiveDeltaMove();
    // What riders receive for this step, in world space.
    virtual qx::Vector3 GetNowDelta() { return nowDelta; }

    void SetHero(HeroMoveScr* hms_f);
    // A displacement in the parent's coordinates, turned into world space for riders.
    qx::Vector3 ParentToWorld(qx::Vector3 delta) const;
    void ClearHero() { heroOnMe.reset(); }
};
