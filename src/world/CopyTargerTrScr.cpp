/*
 * Makes its object follow a target in LateUpdate. The copied position is kept in `vec`, the offset
 * goes into a local value, the grid snap is applied to that, and the result is written to the
 * transform. Scale is copied once in Start, whereas the z rotation is copied as the target moves.
 * With no target the object destroys itself, so one has to be set before the first LateUpdate.
 */
#include "world/CopyTargerTrScr.h"

#include "foundation/MyFunc.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(CopyTargerTrScr) {
    r.field("target", &CopyTargerTrScr::target)
        .field("delay", &CopyTargerTrScr::delay)
        .field("copyTargetScale", &CopyTargerTrScr::copyTargetScale)
        .field("copyTargetRotation", &CopyTargerTrScr::copyTargetRotation)
        .field("onlyIfEnable", &CopyTargerTrScr::onlyIfEnable)
        .field("copyTargetX", &CopyTargerTrScr::copyTargetX)
        .field("copyTargetY", &CopyTargerTrScr::copyTargetY)
        .field("cellsSize", &CopyTargerTrScr::cellsSize);
}

void CopyTargerTrScr::Awake() {
    // An axis that is not followed holds this starting coordinate.
    vec = transform()->position();
}

void CopyTargerTrScr::Start() {
    if (copyTargetScale && target) transform()->SetLocalScale(target->localScale());
}

void CopyTargerTrScr::LateUpdate() {
    qx::Transform* t = target.get();
    if (!t) {
        gameObject()->engine()->Destroy(gameObject());
        return;
    }
    if (onlyIfEnable && !t->gameObject()->activeInHierarchy()) return;
    const qx::Vector3 at = t->position();
    // Only following both axes takes the target's z as well; following one leaves z as Awake
    // stored it.
    if (!copyTargetX) vec.y = at.y;
    else if (copyTargetY) vec = at;
    else vec.x = at.x;
    // The offset applies to each frame's copy once: on an axis that is not copied it would
    // otherwise add up frame after frame and send the object away.
    qx::Vector3 place{vec.x + delay.x, vec.y + delay.y, vec.z};
    // Each axis snaps only with a positive step, so cellsSize (2, 0) aligns x and leaves y free.
    if (cellsSize.sqrMagnitude() >= 1e-10f) {
        if (cellsSize.x > 0) place.x = MyFunc::NearestCells(place.x, cellsSize.x, 0);
        if (cellsSize.y > 0) place.y = MyFunc::NearestCells(place.y, cellsSize.y, 0);
        snapped = place;
    }
    transform()->SetPosition(place);
    if (copyTargetRotation) {
        qx::Vector3 e = transform()->eulerAngles();
        e.z = t->rotationZ();
        transform()->SetEulerAngles(e);
    }
}

void CopyTargerTrScr::setTarget(qx::Transform* n_target, float n_delay_x, float n_delay_y) {
    target = n_target;
    delay = {n_delay_x, n_delay_y};
}
