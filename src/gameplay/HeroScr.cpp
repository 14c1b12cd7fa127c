#include "gameplay/HeroScr.h"

#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(HeroScr) {
    r.field("armor", &HeroScr::armor)
        .field("isInvulnerability", &HeroScr::isInvulnerability)
        .field("isSuper", &HeroScr::isSuper)
        .method("EndForget", &HeroScr::EndForget)
        .method("respawn", static_cast<void (HeroScr::*)()>(&HeroScr::respawn));
}

void HeroScr::Awake() {
    hms = GetComponent<HeroMoveScr>();
    if (GameScr::instance && GameScr::instance->heroIsInvinceble) isInvulnerability = true;
}

qx::Vector3 HeroScr::getPos() const {
    return transform()->position();
}

void HeroScr::setPosTo(qx::Vector3 position) {
    transform()->SetPosition(position);
}

void HeroScr::takeHit(int damage) {
    if (armor >= damage || isInvulnerability || isSuper || forgetInv || isDead) return;
    forgetInv = true;
    Invoke("EndForget", 0.1f);
    die(getPos());
}

void HeroScr::die(qx::Vector3 position) {
    isDead = true;
    if (pgs) pgs->HeroDie(position, GameScr::instance ? GameScr::instance->GetTeamLive() : 0);
}

void HeroScr::respawn() {
    isDead = false;
}

void HeroScr::takeStar() {
    if (GameScr::instance && pgs) GameScr::instance->callTakeStar(pgs->player);
}
