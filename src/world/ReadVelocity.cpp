/*
 * Copies the velocity of the body found in Awake into a registered field every frame.
 */
#include "world/ReadVelocity.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Rigidbody2D.h"

QX_COMPONENT(ReadVelocity) {
    r.field("speed", &ReadVelocity::speed);
}

void ReadVelocity::Awake() {
    rb = GetComponent<qx::Rigidbody2D>();
}

void ReadVelocity::Update() {
    if (rb) speed = rb->velocity();
}
