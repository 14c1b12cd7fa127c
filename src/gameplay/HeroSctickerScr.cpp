/*
 * Passes a moving object's motion on to the hero: Stick makes this object a child of the target,
 * FixedUpdate hands each step's displacement to AddPos, and Return goes back to the parent. Init
 * has to come first.
 */
#include "gameplay/HeroSctickerScr.h"

#include "gameplay/HeroMoveScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(HeroSctickerScr) {}

void HeroSctickerScr::Init(qx::Transform* parent_f, HeroMoveScr* hms_f) {
    parent = parent_f;
    transform()->SetParent(parent_f);
    gameObject()->SetActive(true);
    hms = hms_f;
}

void HeroSctickerScr::Stick(qx::Transform* target) {
    if (!target || (toStuff && toStuff.get() == target)) return;
    transform()->SetPosition(parent ? parent->position() : qx::Vector3{});
    transform()->SetParent(target);
    toStuff = target;
    isAct = true;
    // Taken after the jump to the parent's position, so the first delta holds only the target's
    // own motion.
    oldPos = transform()->position();
    nowDelta = {};
}

void HeroSctickerScr::Return() {
    if (transform()->parent() == parent.get()) return;
    transform()->SetParent(parent.get());
    toStuff.reset();
    isAct = false;
}

void HeroSctickerScr::FixedUpdate() {
    qx::Transform* target = toStuff.get();
    if (!target || target == parent.get()) return;
    const qx::Vector3 pos = transform()->position();
    nowDelta = pos - oldPos;
    oldPos = pos;
    if (hms) hms->AddPos(nowDelta);
}
