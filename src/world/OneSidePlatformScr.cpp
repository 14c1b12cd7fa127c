/*
 * Turns collisions between the platform's box and given colliders off and on, and does nothing
 * while either is missing.
 */
#include "world/OneSidePlatformScr.h"

#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

QX_COMPONENT(OneSidePlatformScr) {
    r.field("bc", &OneSidePlatformScr::bc);
}

void OneSidePlatformScr::Awake() {
    if (!bc) bc = GetComponent<qx::BoxCollider2D>();
}

void OneSidePlatformScr::StopHero(bool stop_f) {
    PlayerGOscr* player = PlayerGOscr::instance.get();
    HeroMoveScr* hero = player ? player->getHMS() : nullptr;
    if (!hero || !bc) return;
    for (qx::Collider2D* c : hero->GetCollider())
        if (c) qx::Physics2D::IgnoreCollision(bc.get(), c, stop_f);
}

// Makes the collider solid against the platform again. UnstopThis is the one that lets it through,
// as StopHero(true) does for the hero.
void OneSidePlatformScr::StopThis(qx::Collider2D* cd) {
    if (bc && cd) qx::Physics2D::IgnoreCollision(bc.get(), cd, false);
}

void OneSidePlatformScr::UnstopThis(qx::Collider2D* cd) {
    if (bc && cd) qx::Physics2D::IgnoreCollision(bc.get(), cd, true);
}
