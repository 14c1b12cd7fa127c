/*
 * Keeps the settings shared by all joints and passes changes to the physics world. Changes to
 * bodies, anchors or collision go through Changed, which requests a rebuild, while ParamsChanged
 * marks just the parameters as dirty. Without a record both do nothing, and the stored values wait
 * for registration.
 */
#include "platform/physics/Joint2D.h"

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace qx {

void Joint2D::OnEnable() {
    world = &gameObject()->engine()->Module<PhysicsWorld>();
    world->AddJoint(this);
}

void Joint2D::OnDisable() {
    if (world) world->RemoveJoint(this);
}

Joint2D::~Joint2D() {
    // A record still held here must be given up before the joint's memory goes.
    if (world && record) world->RemoveJoint(this);
}

void Joint2D::Changed() {
    if (!record) return;
    // Set before UpdateJoint, so the world sees the request during that call.
    record->rebuild = true;
    world->UpdateJoint(this);
}

void Joint2D::ParamsChanged() {
    if (!record) return;
    record->paramsDirty = true;
    world->UpdateJoint(this);
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connected = body;
    // Cleared ahead of Changed, so the update no longer sees the joint as having lost its body.
    if (record) record->lostBody = false;
    Changed();
}

void Joint2D::SetAnchor(Vector2 a) {
    ownAnchor = a;
    Changed();
}

void Joint2D::SetConnectedAnchor(Vector2 a) {
    otherAnchor = a;
    if (record) record->lostBody = false;
    Changed();
}

void Joint2D::SetEnableCollision(bool value) {
    collide = value;
    Changed();
}

Vector2 Joint2D::WorldAnchor() const {
    // A live Box2D joint reports its actual anchor; otherwise the position is derived from the
    // transform.
    if (record && record->b2) return detail::V2(record->b2->GetAnchorA());
    return transform()->TransformPoint(ownAnchor);
}

Vector2 Joint2D::WorldConnectedAnchor() const {
    if (record && record->b2) return detail::V2(record->b2->GetAnchorB());
    Rigidbody2D* other = connected.get();
    // With no connected body the stored anchor is already in world coordinates.
    return other ? other->transform()->TransformPoint(otherAnchor) : otherAnchor;
}

void Joint2D::Describe(ClassBuilder<Joint2D>& r) {
    r.field("connectedBody", &Joint2D::connected)
        .field("anchor", &Joint2D::ownAnchor)
        .field("connectedAnchor", &Joint2D::otherAnchor)
        .field("enableCollision", &Joint2D::collide);
}

// Abstract: content names the joints themselves; they share these fields.
QX_COMPONENT(Joint2D) {
    Joint2D::Describe(r);
}

} // namespace qx
