/*
 * When a collider accepted by GameScr::forMe runs into an active zone, reports a hit to the boss
 * and throws the hero away from the zone's centre. The zone is not switched off here but in
 * TakeHit, when the boss applies the hit.
 */
#include "world/bosses/HitBossTriggerScr.h"

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Physics2D.h"
#include "presentation/MyColorScr.h"
#include "world/bosses/BossScr.h"

QX_COMPONENT(HitBossTriggerScr) {
    r.field("isActive", &HitBossTriggerScr::isActive)
        .field("bs", &HitBossTriggerScr::bs)
        .method("setActive", &HitBossTriggerScr::setActive);
}

void HitBossTriggerScr::Awake() {
    power = 20;
    mcs = GetComponent<MyColorScr>();
    if (mcs) {
        mcs->clr = MyConst::HIT_COLOR_CLR_1;
        mcs->clr2 = MyConst::HIT_COLOR_CLR_2;
    }
}

void HitBossTriggerScr::OnCollisionEnter2D(const qx::Collision2D& collision) {
    qx::Log::Debug(isActive ? "HitBossTriggerScr: active" : "HitBossTriggerScr: inactive");
    if (!isActive || !GameScr::forMe(collision.collider)) return;
    // Reported before the hero's parts are looked up, so the hit counts even when there is nobody
    // to bounce.
    if (bs) bs->TakeHit(this);
    PlayerGOscr* me = PlayerGOscr::instance.get();
    if (!me || !me->hs || !me->hms) return;
    const qx::Vector3 from = transform()->position();
    const qx::Vector3 to = me->hs->getPos();
    qx::Vector2 d{to.x - from.x, to.y - from.y};
    const float length = d.magnitude();
    // Scaled to length 1 so that distance does not change the bounce: an offset of (3, 4) becomes
    // (0.6, 0.8), or (12, 16) at power 20. If the two centres coincide there is no direction to
    // take, and up is used.
    d = length > 1e-5f ? d * (1.f / length) : qx::Vector2{0, 1};
    me->hms->addSpeedStd(d * power, BOUNCE_BRAKE);
    me->hms->SetMaxDash();
}

void HitBossTriggerScr::setActive(bool active_f) {
    isActive = active_f;
    if (mcs) mcs->setColor3();
}
