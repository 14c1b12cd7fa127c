#include "world/MoveTileScr.h"

#include "gameplay/HeroMoveScr.h"
#include "platform/ComponentCast.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "world/TransformDeltaScr.h"

QX_COMPONENT(MoveTileScr) {}

void MoveTileScr::Awake() {
    newPos = transform()->localPosition();
}

void MoveTileScr::GiveDeltaMove() {
    // Nested movers: whichever starts first equips the shared colliders; a collider on an object
    // with a mover of its own binds to that mover when it starts.
    // Remembered casts: every mover of a large level walks its subtree here at the first step.
    for (qx::Collider2D* c : qx::GetComponentsInChildrenQuick<qx::Collider2D>(gameObject())) {
        if (c->isTrigger()) continue;
        qx::GameObject* go = c->gameObject();
        if (qx::GetComponentQuick<TransformDeltaScr>(go)) continue;
        auto* tds = go->AddComponent<TransformDeltaScr>();
        MoveTileScr* own = qx::GetComponentQuick<MoveTileScr>(go);
        tds->setBMS(own && own != this ? nullptr : this, false);
    }
}

qx::Vector3 MoveTileScr::ParentToWorld(qx::Vector3 delta) const {
    qx::Transform* parent = transform()->parent();
    const qx::Vector2 world = parent ? parent->TransformVector(delta) : qx::Vector2(delta);
    return {world.x, world.y, delta.z};
}

void MoveTileScr::SetHero(HeroMoveScr* hms_f) {
    heroOnMe = hms_f;
}
