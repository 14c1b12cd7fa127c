/*
 * Adds one random draw per range to the set speed and spin, then hands the sums to the body once,
 * in Awake.
 */
#include "world/MyRigidbodyScr.h"

#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/physics/Rigidbody2D.h"

QX_COMPONENT(MyRigidbodyScr) {
    r.field("startSpeed", &MyRigidbodyScr::startSpeed)
        .field("startRotation", &MyRigidbodyScr::startRotation)
        .field("rb", &MyRigidbodyScr::rb)
        .field("randomX", &MyRigidbodyScr::randomX)
        .field("randomY", &MyRigidbodyScr::randomY)
        .field("randomRotation", &MyRigidbodyScr::randomRotation);
}

namespace {
// Equal ends mean no random part: (2, 2) adds 0, not 2, while (1, 3) adds a draw between 1 and 3.
float From(qx::Vector2 range) {
    return range.x != range.y ? qx::Random::Range(range.x, range.y) : 0.f;
}
} // namespace

void MyRigidbodyScr::Awake() {
    if (!rb) rb = GetComponent<qx::Rigidbody2D>();
    startSpeed.x += From(randomX);
    startSpeed.y += From(randomY);
    startRotation += From(randomRotation);
    if (qx::Rigidbody2D* body = rb.get()) {
        body->SetVelocity(startSpeed);
        body->SetAngularVelocity(startRotation);
    }
}
