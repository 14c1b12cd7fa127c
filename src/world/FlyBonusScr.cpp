/*
 * Puts the hero into state 1 on a touch and then stays spent until it is enabled again.
 */
#include "world/FlyBonusScr.h"

#include "gameplay/GameScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(FlyBonusScr) {
    r.base<GroundRefreshScr>()
        .field("hookable", &FlyBonusScr::hookable)
        .field("image", &FlyBonusScr::image)
        .field("imageEmpty", &FlyBonusScr::imageEmpty);
}

void FlyBonusScr::OnTouch(qx::Collider2D* other) {
    // Entering, staying and leaving all arrive here, so isReady limits the pickup to one use per
    // arming. The hero's other objects count only when hookable is set.
    if (!isReady || !(GameScr::forMe(other) || (hookable && GameScr::forMyStuff(other)))) return;
    if (PlayerGOscr::instance) PlayerGOscr::instance->SetState(1);
    Disable();
}

void FlyBonusScr::Disable() {
    isReady = false;
    SetReadyLook(image.get(), imageEmpty.get(), false);
}

void FlyBonusScr::Enable() {
    isReady = true;
    SetReadyLook(image.get(), imageEmpty.get(), true);
}
