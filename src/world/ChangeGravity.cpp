/*
 * Swaps the global physics gravity on enable and writes originalGravity back on disable or
 * destroy; that value is a configured field, not one read from the engine.
 */
#include "world/ChangeGravity.h"

#include "platform/Registry.h"
#include "platform/physics/Physics2D.h"

QX_COMPONENT(ChangeGravity) {
    r.field("originalGravity", &ChangeGravity::originalGravity).field("newGravity", &ChangeGravity::newGravity);
}

void ChangeGravity::OnEnable() {
    qx::Physics2D::SetGravity(newGravity);
}

void ChangeGravity::OnDisable() {
    qx::Physics2D::SetGravity(originalGravity);
}

void ChangeGravity::OnDestroy() {
    qx::Physics2D::SetGravity(originalGravity);
}
