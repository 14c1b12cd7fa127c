#include "world/BulletScr.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

QX_COMPONENT(BulletScr) {
    r.field("penetrate", &BulletScr::penetrate).method("End", &BulletScr::End);
}

void BulletScr::Set(qx::Vector2 speed) {
    if (auto* rb = GetComponent<qx::Rigidbody2D>()) rb->SetVelocity(speed);
}

void BulletScr::Boom() {
    gameObject()->SetActive(false);
}

void BulletScr::OnTriggerEnter2D(qx::Collider2D* other) {
    // Other areas are no walls: a checkpoint, a coin or the sensors around the hero's body would
    // otherwise catch a bullet before it reaches the hero.
    if (!other || penetrate || other->isTrigger() || other->CompareTag("Player")) return;
    Boom();
}
