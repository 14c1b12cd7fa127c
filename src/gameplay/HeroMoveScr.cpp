#include "gameplay/HeroMoveScr.h"

#include "foundation/MyConst.h"
#include "platform/Registry.h"

QX_COMPONENT(HeroMoveScr) {
    r.field("onGround", &HeroMoveScr::onGround).field("maxDash", &HeroMoveScr::maxDash);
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
