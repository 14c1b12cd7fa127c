/*
 * Moves an object between its home and a target it is stuck to. Init sets the home, Stick attaches
 * to the target, and from then on FixedUpdate stores each step's displacement in nowDelta until
 * Return.
 */
#include "world/StickerScr.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(StickerScr) {
    r.method("Return", &StickerScr::Return);
}

void StickerScr::Init(qx::Transform* parent_f) {
    parent = parent_f;
    transform()->SetParent(parent_f);
    gameObject()->SetActive(true);
}

void StickerScr::Stick(qx::Transform* toStuff_f) {
    if (!toStuff_f || toStuff.get() == toStuff_f) return;
    qx::Transform* t = transform();
    if (qx::Transform* home = parent.get()) t->SetPosition(home->position());
    t->SetParent(toStuff_f);
    toStuff = toStuff_f;
    isAct = true;
    // Taken after the jump to the home position, so the first measured step doesn't include that
    // jump.
    oldPos = t->position();
    nowDelta = {};
}

void StickerScr::Return() {
    qx::Transform* t = transform();
    if (t->parent() != parent.get()) t->SetParent(parent.get());
    toStuff.reset();
    isAct = false;
}

void StickerScr::FixedUpdate() {
    qx::Transform* t = transform();
    // Nothing is measured at home, even when the target is the home itself.
    if (!toStuff || t->parent() == parent.get()) return;
    const qx::Vector3 now = t->position();
    nowDelta = now - oldPos;
    oldPos = now;
}
