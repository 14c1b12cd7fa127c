/*
 * Counts timer down each frame while active and, once it drops below zero, restarts it and moves
 * the object to a fresh random offset.
 */
#include "world/MyShakerScr.h"

#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"

QX_COMPONENT(MyShakerScr) {
    r.field("speed", &MyShakerScr::speed)
        .field("delta", &MyShakerScr::delta)
        .field("isActive", &MyShakerScr::isActive)
        .method("setAct", &MyShakerScr::setAct);
}

void MyShakerScr::Awake() {
    timer = speed;
    sp = transform()->localPosition();
}

void MyShakerScr::Update() {
    if (!isActive) return;
    timer -= qx::Time::deltaTime;
    if (timer >= 0) return;
    timer = speed;
    vec.x = qx::Random::Range(-delta, delta);
    vec.y = qx::Random::Range(-delta, delta);
    // Measured from sp, not from the present place, so jolts do not add up into a drift.
    transform()->SetLocalPosition(sp + vec);
}

void MyShakerScr::setAct(bool active_f, bool goback) {
    isActive = active_f;
    // Without goback the object stays at its last jolt.
    if (!active_f && goback) transform()->SetLocalPosition(sp);
}
