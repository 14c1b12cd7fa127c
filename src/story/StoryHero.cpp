/*
 * Finds the local hero through the player instance on each call, giving null or false when it is
 * absent.
 */
#include "story/StoryHero.h"

#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace StoryHero {

HeroMoveScr* Move() {
    PlayerGOscr* p = PlayerGOscr::instance.get();
    return p ? p->getHMS() : nullptr;
}

HeroScr* Hero() {
    HeroMoveScr* h = Move();
    return h ? h->hs.get() : nullptr;
}

qx::Transform* Body() {
    HeroMoveScr* h = Move();
    return h ? h->transform() : nullptr;
}

// The tag alone is not enough: the collider's rigidbody must also sit on the very object that
// moves the hero.
bool Is(const qx::Collider2D* c) {
    if (!c || !c->gameObject()->CompareTag("Player")) return false;
    qx::Transform* body = Body();
    const qx::Rigidbody2D* rb = c->attachedRigidbody();
    return body && rb && rb->gameObject() == body->gameObject();
}

// Without a level controller, left counts as withheld; the result is true even when there is no
// hero to turn.
bool FaceRightWhileLeftWithheld() {
    if (GameScr* gs = GameScr::instance.get(); gs && gs->isLeft) return false;
    if (HeroMoveScr* h = Move()) h->SetTurn(1.f);
    return true;
}

} // namespace StoryHero
