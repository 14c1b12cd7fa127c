/*
 * Publishes, once per physics step, how far a collider moved. Start settles where the figure comes
 * from, a MoveTileScr on the object or its parent or else the object's own motion, and FixedUpdate
 * then fills nowDelta and speed from it.
 */
#include "world/TransformDeltaScr.h"

#include "gameplay/PlayerGOscr.h"
#include "platform/ComponentCast.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/MoveTileScr.h"

QX_COMPONENT(TransformDeltaScr) {
    r.field("fixBMS", &TransformDeltaScr::fixBMS).method("AddMe", &TransformDeltaScr::AddMe);
}

void TransformDeltaScr::Awake() {
    oldPos = transform()->position();
    isRigidBody = GetComponent<qx::Rigidbody2D>() != nullptr;
}

void TransformDeltaScr::Start() {
    if (!qx::GetComponentQuick<qx::Collider2D>(gameObject())) {
        // Removes this component, not the object.
        gameObject()->engine()->Destroy(this);
        return;
    }
    // A mover fixed by setBMS or the template is not searched for again; fixed to null, the
    // object's own motion is measured.
    if (!fixBMS) {
        if (!bms) bms = qx::GetComponentQuick<MoveTileScr>(gameObject());
        qx::Transform* parent = transform()->parent();
        if (!bms && parent) bms = qx::GetComponentQuick<MoveTileScr>(parent->gameObject());
    }
    // Taken again because the object may have been moved since Awake.
    oldPos = transform()->position();
}

void TransformDeltaScr::FixedUpdate() {
    // Kept up to date with a mover too: one that is destroyed leaves a collider that measures its
    // own motion from there on, without a jump.
    const qx::Vector3 pos = transform()->position();
    if (MoveTileScr* mover = bms.get())
        nowDelta = mover->GetNowDelta();
    else
        nowDelta = pos - oldPos;
    oldPos = pos;
    // A step of 0.1 units in 0.02 seconds gives a speed of 5.
    speed = nowDelta.magnitude() / qx::Time::fixedDeltaTime;
}

void TransformDeltaScr::setBMS(MoveTileScr* bms_f, bool fixIt) {
    bms = bms_f;
    fixBMS = fixIt;
}

void TransformDeltaScr::AddMe() {
    if (PlayerGOscr* p = PlayerGOscr::instance.get()) p->transform()->SetParent(transform());
}

void TransformDeltaScr::clear() {
    if (MoveTileScr* mover = bms.get()) mover->ClearHero();
}

// Call this after the object is put back, or the jump would be measured as motion.
void TransformDeltaScr::Refresh() {
    oldPos = transform()->position();
    speed = 0;
    nowDelta = {};
}
