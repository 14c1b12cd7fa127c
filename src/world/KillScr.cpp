/*
 * Passes what touches the hazard to React, from trigger events or from collisions, and React hits
 * the local hero or kills a body.
 */
#include "world/KillScr.h"

#include "gameplay/GameScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "world/IBody.h"

QX_COMPONENT(KillScr) {
    r.field("kill_type", &KillScr::kill_type);
}

void KillScr::Awake() {
    auto* col = GetComponent<qx::Collider2D>();
    // Read once, so a later change of the collider's trigger setting is not noticed.
    isTrig = col && col->isTrigger();
}

void KillScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (isTrig) React(other->gameObject());
}

void KillScr::OnCollisionEnter2D(const qx::Collision2D& collision) {
    // The collider on otherCollider's side must have a KillScr on its own object, or the contact
    // does no harm.
    if (collision.otherCollider && collision.otherCollider->gameObject()->GetComponent<KillScr>())
        React(collision.collider->gameObject());
}

void KillScr::React(qx::GameObject* o) {
    if (!o) return;
    if (o->CompareTag("Player")) {
        PlayerGOscr* pl = PlayerGOscr::instance.get();
        // Other players' heroes carry the same tag but are left alone, and the return keeps them
        // from being treated as bodies.
        if (pl && pl->hs && o == pl->hs->gameObject()) pl->hs->takeHit(kill_type);
        return;
    }
    if (auto* body = o->GetComponent<IBody>()) body->Kill(kill_type);
}
