#include "gameplay/HeroMoveScr.h"

#include "foundation/MyConst.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Rigidbody2D.h"

QX_COMPONENT(HeroMoveScr) {
    r.field("onGround", &HeroMoveScr::onGround)
        .field("maxDash", &HeroMoveScr::maxDash)
        .field("mirrored", &HeroMoveScr::mirrored);
}

bool HeroMoveScr::SetMaxDash() {
    const bool changed = dashCount != maxDash;
    dashCount = maxDash;
    return changed;
}

bool HeroMoveScr::SetMaxJump() {
    jumpCount = MyConst::MAX_JUMPS_IN_AIR;
    return true;
}

void HeroMoveScr::refreshSpeed() {
    if (auto* rb = GetComponent<qx::Rigidbody2D>()) rb->SetVelocity({0, 0});
    mySpeed = myYspeed = 0;
    blocked = false;
    dashCount = maxDash;
}

void HeroMoveScr::die() {
    SetState(STATE_WALK);
    hideHook();
}

qx::Vector3 HeroMoveScr::GetTurn() const {
    for (const auto& t : mirrored)
        if (t) return t->localScale();
    return {isRight ? 1.f : -1.f, 1, 1};
}

void HeroMoveScr::SetTurn(qx::Vector3 scale) {
    for (const auto& t : mirrored)
        if (t) t->SetLocalScale(scale);
    isRight = scale.x > 0;
}
