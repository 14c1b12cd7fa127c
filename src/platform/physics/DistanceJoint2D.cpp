#include "platform/physics/DistanceJoint2D.h"

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace qx {

void DistanceJoint2D::OnEnable() {
    world = &gameObject()->engine()->Module<PhysicsWorld>();
    world->AddJoint(this);
}

void DistanceJoint2D::OnDisable() {
    if (world) world->RemoveJoint(this);
}

DistanceJoint2D::~DistanceJoint2D() {
    if (world && record) world->RemoveJoint(this);
}

void DistanceJoint2D::Changed() {
    if (!record) return;
    record->rebuild = true;
    world->UpdateJoint(this);
}

void DistanceJoint2D::SetConnectedBody(Rigidbody2D* body) {
    connected = body;
    if (record) record->lostBody = false;
    Changed();
}

void DistanceJoint2D::SetAnchor(Vector2 a) {
    ownAnchor = a;
    Changed();
}

void DistanceJoint2D::SetConnectedAnchor(Vector2 a) {
    otherAnchor = a;
    if (record) record->lostBody = false;
    Changed();
}

void DistanceJoint2D::SetEnableCollision(bool value) {
    collide = value;
    Changed();
}

void DistanceJoint2D::SetDistance(float d) {
    length = d;
    autoConfigureDistance = false;
    if (!record) return;
    record->paramsDirty = true;
    world->UpdateJoint(this);
}

void DistanceJoint2D::SetMaxDistanceOnly(bool value) {
    ropeOnly = value;
    if (!record) return;
    record->paramsDirty = true;
    world->UpdateJoint(this);
}

Vector2 DistanceJoint2D::WorldAnchor() const {
    if (record && record->b2) return detail::V2(record->b2->GetAnchorA());
    return transform()->TransformPoint(ownAnchor);
}

Vector2 DistanceJoint2D::WorldConnectedAnchor() const {
    if (record && record->b2) return detail::V2(record->b2->GetAnchorB());
    Rigidbody2D* other = connected.get();
    return other ? other->transform()->TransformPoint(otherAnchor) : otherAnchor;
}

void DistanceJoint2D::Describe(ClassBuilder<DistanceJoint2D>& r) {
    r.field("connectedBody", &DistanceJoint2D::connected)
        .field("anchor", &DistanceJoint2D::ownAnchor)
        .field("connectedAnchor", &DistanceJoint2D::otherAnchor)
        .field("distance", &DistanceJoint2D::length)
        .field("maxDistanceOnly", &DistanceJoint2D::ropeOnly)
        .field("enableCollision", &DistanceJoint2D::collide)
        .field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance);
}

QX_COMPONENT(DistanceJoint2D) {
    DistanceJoint2D::Describe(r);
}

} // namespace qx
