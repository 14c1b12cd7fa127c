/*
 * Destroys the object that owns the dynamic body behind an entering collider, which need not be
 * the collider's own object; kinematic or static bodies and colliders without a body stay.
 */
#include "world/stuff/GameObjectDestroyer.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

QX_COMPONENT(GameObjectDestroyer) {}

void GameObjectDestroyer::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!other || other->gameObject()->CompareTag("PlayerStuff")) return;
    qx::Rigidbody2D* rb = other->attachedRigidbody();
    if (rb && rb->bodyType() == qx::RigidbodyType2D::Dynamic) gameObject()->engine()->Destroy(rb->gameObject());
}
