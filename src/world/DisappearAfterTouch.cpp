/*
 * Starts a delayed hide whenever a collision with the hero's collider begins.
 */
#include "world/DisappearAfterTouch.h"

#include "gameplay/GameScr.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

QX_COMPONENT(DisappearAfterTouch) {
    r.field("t", &DisappearAfterTouch::t)
        .field("random", &DisappearAfterTouch::random)
        .method("Disable", &DisappearAfterTouch::Disable);
}

void DisappearAfterTouch::OnCollisionEnter2D(const qx::Collision2D& collision) {
    if (!GameScr::forMe(collision.collider)) return;
    // The delay is drawn anew for each touch: with t 4 and random 2 it lies between 4 - 2 = 2 and
    // 4 + 2 = 6.
    Invoke("Disable", t + qx::Random::Range(-random, random));
}

void DisappearAfterTouch::Disable() {
    gameObject()->SetActive(false);
}
