/*
 * Switches on the listed movers when the entering object passes the forMe test; nothing here
 * switches them off again.
 */
#include "logic/TriggerTile.h"

#include "gameplay/GameScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/MoveGO.h"

QX_COMPONENT(TriggerTile) {
    r.field("bmsMas", &TriggerTile::bmsMas);
}

void TriggerTile::Awake() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}

void TriggerTile::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!other || !GameScr::forMe(other->gameObject(), false)) return;
    // An entry whose mover is gone yields null and is skipped, and the rest still start.
    for (const auto& mover : bmsMas)
        if (MoveGO* m = mover.get()) m->isActive = true;
}
