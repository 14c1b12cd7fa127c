/*
 * Runs a repeating distance check that switches a list of components by how far the local hero is.
 * Start replaces unusable settings and makes the first check, and each check schedules the next
 * one. Refresh drops the pending check before it begins again.
 */
#include "gameplay/LookForHeroAndOptimizeScripts.h"

#include "gameplay/PlayerGOscr.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "presentation/MyCameraScr.h"

QX_COMPONENT(LookForHeroAndOptimizeScripts) {
    r.field("checkTime", &LookForHeroAndOptimizeScripts::checkTime)
        .field("distance", &LookForHeroAndOptimizeScripts::distance)
        .field("monoBehaviours", &LookForHeroAndOptimizeScripts::monoBehaviours)
        .field("enableAfterRefresh", &LookForHeroAndOptimizeScripts::enableAfterRefresh)
        .method("CheckDistance", &LookForHeroAndOptimizeScripts::CheckDistance);
}

void LookForHeroAndOptimizeScripts::Start() {
    if (checkTime <= 0) checkTime = 1;
    if (distance <= 0) distance = 2.f * (MyCameraScr::instance ? MyCameraScr::instance->needWidth : 15.f);
    CheckDistance();
}

void LookForHeroAndOptimizeScripts::SwitchAll(bool on) {
    for (auto& c : monoBehaviours)
        if (c) c->SetEnabled(on);
}

void LookForHeroAndOptimizeScripts::CheckDistance() {
    if (PlayerGOscr* p = PlayerGOscr::instance.get()) {
        const qx::Vector3 hero = p->GetPos();
        const qx::Vector3 at = transform()->position();
        const float dx = hero.x - at.x, dy = hero.y - at.y;
        // Squared lengths avoid a root; with distance 10, an offset of 6 and 8 gives 100, which is
        // not greater, so the hero still counts as near.
        const bool far = dx * dx + dy * dy > distance * distance;
        if (far && enabledState != 0) {
            SwitchAll(false);
            enabledState = 0;
        } else if (!far && enabledState != 1) {
            SwitchAll(true);
            enabledState = 1;
        }
    }
    // Scheduled even when there is no hero, so one that appears later is noticed.
    Invoke("CheckDistance", checkTime);
}

void LookForHeroAndOptimizeScripts::Check() {
    qx::Log::Debug("Check");
}

void LookForHeroAndOptimizeScripts::Refresh() {
    qx::Log::Debug("Refresh");
    // Without this the pending check would keep rescheduling itself beside the new one.
    CancelInvoke();
    if (enableAfterRefresh) {
        SwitchAll(true);
        Invoke("CheckDistance", checkTime);
    } else {
        CheckDistance();
    }
}
