/*
 * Gives the body the hero's velocity divided by ss on each trigger-stay call. Nothing here resets
 * it when contact ends, so the body moves on as physics leaves it.
 */
#include "world/StendMove.h"

#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

QX_COMPONENT(StendMove) {
    r.field("ss", &StendMove::ss);
}

void StendMove::Awake() {
    rb = GetComponent<qx::Rigidbody2D>();
}

void StendMove::OnTriggerStay2D(qx::Collider2D* other) {
    // A zero ss turns the drift off and keeps the division below valid.
    if (!other || !other->gameObject()->CompareTag("Player") || ss == 0) return;
    PlayerGOscr* player = PlayerGOscr::instance.get();
    HeroMoveScr* hero = player ? player->getHMS() : nullptr;
    qx::Rigidbody2D* heroBody = hero ? hero->body() : nullptr;
    qx::Rigidbody2D* body = rb.get();
    if (!heroBody || !body) return;
    // With ss at 4, a hero moving at (8, 0) gives (2, 0).
    v = heroBody->velocity() / ss;
    body->SetVelocity(v);
}
