/*
 * Tells the parent's OneSidePlatformScr to ignore colliders as they enter this area and to collide
 * again as they leave. Hero colliders share one count, while other solid colliders are passed on
 * singly.
 */
#include "world/OneSideTriggerScr.h"

#include "gameplay/GameScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/OneSidePlatformScr.h"

QX_COMPONENT(OneSideTriggerScr) {}

void OneSideTriggerScr::Awake() {
    qx::Transform* parent = transform()->parent();
    // Only the direct parent is searched; without a platform there, both handlers return at once.
    onps = parent ? parent->gameObject()->GetComponent<OneSidePlatformScr>() : nullptr;
}

namespace {
bool IsBody(const qx::Collider2D* c) {
    // The rigid body has to be on the collider's own object.
    return !c->isTrigger() && c->gameObject()->GetComponent<qx::Rigidbody2D>();
}
} // namespace

void OneSideTriggerScr::OnTriggerEnter2D(qx::Collider2D* other) {
    OneSidePlatformScr* platform = onps.get();
    if (!platform || !other) return;
    if (GameScr::forMe(other)) {
        // With two hero colliders the count goes 1, 2, 1, 0, and only the first and last of these
        // steps reach the platform.
        if (countHero == 0) platform->StopHero(true);
        ++countHero;
    } else if (IsBody(other)) {
        platform->UnstopThis(other);
    }
}

void OneSideTriggerScr::OnTriggerExit2D(qx::Collider2D* other) {
    OneSidePlatformScr* platform = onps.get();
    if (!platform || !other) return;
    if (GameScr::forMe(other)) {
        // Never below zero: a collider that entered before this area woke is not counted.
        if (countHero == 0) return;
        if (--countHero == 0) platform->StopHero(false);
    } else if (IsBody(other)) {
        platform->StopThis(other);
    }
}
