/*
 * Adds spd to the body's horizontal velocity every physics step while lowering spd by dx, then
 * removes itself at zero.
 */
#include "world/MyAddingSpeedScr.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Rigidbody2D.h"

QX_COMPONENT(MyAddingSpeedScr) {
    r.field("spd", &MyAddingSpeedScr::spd)
        .field("time", &MyAddingSpeedScr::time)
        .field("dx", &MyAddingSpeedScr::dx)
        .method("Set", &MyAddingSpeedScr::Set)
        .method("remove", &MyAddingSpeedScr::remove);
}

void MyAddingSpeedScr::Awake() {
    rb = GetComponent<qx::Rigidbody2D>();
}

void MyAddingSpeedScr::Set(qx::Vector2 speed, float time_f) {
    time = time_f;
    spd = speed.x;
    if (rb) rb->SetVelocity({0, speed.y});
}

void MyAddingSpeedScr::FixedUpdate() {
    if (spd == 0) {
        remove();
        return;
    }
    // The gains add up: spd 1 with dx 0.2 adds 1, 0.8, 0.6, 0.4 and 0.2, about 3 in all.
    if (rb) rb->SetVelocity(rb->velocity() + qx::Vector2{spd, 0});
    spd = qx::Mathf::MoveTowards(spd, 0, dx);
}

void MyAddingSpeedScr::remove() {
    qx::Destroy(this);
}
