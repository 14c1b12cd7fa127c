/*
 * Refills the hero's air jump, dash or both when the hero or the hero's stuff touches a ready
 * point in mid-air. A touch that refills nothing leaves the point ready; otherwise Disable marks
 * it spent, until Enable restores it.
 */
#include "world/BonusPointScr.h"

#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(BonusPointScr) {
    r.base<GroundRefreshScr>()
        .field("mode", &BonusPointScr::mode)
        .field("sgo", &BonusPointScr::sgo)
        .field("sgoempty", &BonusPointScr::sgoempty);
}

void BonusPointScr::OnTouch(qx::Collider2D* other) {
    if (!isReady || !(GameScr::forMe(other) || GameScr::forMyStuff(other))) return;
    PlayerGOscr* pl = PlayerGOscr::instance.get();
    HeroMoveScr* hms = pl ? pl->hms.get() : nullptr;
    if (!hms || hms->onGround) return;
    bool changed = false;
    if (mode == 1 || mode == 2) changed = hms->SetMaxJump();
    // SetMaxDash stands left of the || so that it runs even after a successful jump refill; the
    // other way round, mode 2 could skip the dash.
    if (mode == 0 || mode == 2) changed = hms->SetMaxDash() || changed;
    if (!changed) return;
    isReady = false;
    Disable();
}

void BonusPointScr::Disable() {
    isReady = false;
    SetReadyLook(sgo.get(), sgoempty.get(), false);
}

void BonusPointScr::Enable() {
    isReady = true;
    SetReadyLook(sgo.get(), sgoempty.get(), true);
}
