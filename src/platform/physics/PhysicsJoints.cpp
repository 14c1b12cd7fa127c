// Distance and hinge joints: made, remade and retuned as their bodies come and go.
#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorldImpl.h"

namespace qx {

namespace detail {

namespace {
constexpr float kTwoPi = 6.28318530718f;
} // namespace

// Gives the joint its body A: the object's own simulated rigidbody, or else a kinematic anchor
// body at its transform. SyncJoint asks again on each run, so the joint follows a rigidbody that
// comes or goes.
b2Body* WorldImpl::JointOwnBody(JointRecord* jr) {
    Joint2D* j = jr->joint;
    auto* rb = j->gameObject()->GetComponent<Rigidbody2D>();
    if (rb && rb->Simulated()) {
        if (jr->anchorBody) {
            world.DestroyBody(jr->anchorBody);
            jr->anchorBody = nullptr;
            // Box2D destroyed the joint along with its body; a pointer kept here would be
            // destroyed again by SyncJoint.
            jr->b2 = nullptr;
        }
        BodyRecord* b = owner.EnsureBody(rb);
        if (b->transform->hasChanged) Teleport(b);
        return b->body;
    }
    b2Vec2 p;
    float angle;
    SafePose(j->transform(), p, angle);
    if (!jr->anchorBody) {
        b2BodyDef def;
        def.type = b2_kinematicBody;
        def.position = p;
        def.angle = angle;
        jr->anchorBody = world.CreateBody(&def);
    } else if (b2DistanceSquared(p, jr->anchorBody->GetPosition()) > 1e-12f ||
               std::fabs(std::remainder(angle - jr->anchorBody->GetAngle(), kTwoPi)) > 1e-6f) {
        // Only a move past 1e-6 units or radians gets here, with whole turns taken off, so a still
        // anchor lets its bodies sleep.
        jr->anchorBody->SetTransform(p, angle);
        jr->anchorBody->SetAwake(true);
        if (jr->b2) jr->b2->GetBodyB()->SetAwake(true);
    }
    return jr->anchorBody;
}

void WorldImpl::SyncJoint(JointRecord* jr) {
    Joint2D* j = jr->joint;
    b2Body* a = JointOwnBody(jr);
    Rigidbody2D* other = j->connected.get();
    b2Body* bb = ground;
    if (other && other->Simulated()) {
        BodyRecord* ob = owner.EnsureBody(other);
        if (ob->transform->hasChanged) Teleport(ob);
        bb = ob->body;
        jr->lostBody = false;
    }
    // A Box2D joint cannot change bodies, so a new end means a new joint.
    if (jr->b2 && (jr->rebuild || jr->b2->GetBodyA() != a || jr->b2->GetBodyB() != bb)) {
        world.DestroyJoint(jr->b2);
        jr->b2 = nullptr;
    }
    // Box2D asserts on a joint from a body to itself. The record stays, and the next sync tries
    // again.
    if (a == bb) return;
    if (!jr->b2) {
        b2Vec2 wa = Bounded(B2(j->transform()->TransformPoint(j->ownAnchor)), kMaxCoordinate);
        // The far anchor in world space: a point on the connected object, the place where a body
        // since destroyed was held, or otherAnchor read as a world point.
        b2Vec2 wb = Bounded(bb != ground   ? B2(other->transform()->TransformPoint(j->otherAnchor))
                            : jr->lostBody ? jr->lostAnchor
                                           : B2(j->otherAnchor),
                            kMaxCoordinate);
        jr->b2 = j->kind() == Joint2D::Kind::Hinge ? MakeHinge(static_cast<HingeJoint2D*>(j), a, bb, wa, wb)
                                                   : MakeDistance(static_cast<DistanceJoint2D*>(j), a, bb, wa, wb);
        // DestroyBody gets from a Box2D joint back to its record through this; freeze joints carry
        // no pointer and are skipped there.
        jr->b2->GetUserData().pointer = reinterpret_cast<uintptr_t>(jr);
        jr->rebuild = false;
        jr->paramsDirty = false;
        a->SetAwake(true);
        bb->SetAwake(true);
        return;
    }
    if (jr->paramsDirty && j->kind() == Joint2D::Kind::Distance) {
        auto* dj = static_cast<b2DistanceJoint*>(jr->b2);
        auto* d = static_cast<DistanceJoint2D*>(j);
        float slop = b2_linearSlop;
        float len = std::max(Bounded(d->length, kMaxExtent), slop);
        // Box2D keeps min <= max on each call, so the minimum drops out of the way first. Going
        // from 5 to 2, a maximum set first would stay at 5; going from 2 to 5, a minimum set first
        // would stay at 2.
        dj->SetMinLength(slop);
        dj->SetMaxLength(len);
        dj->SetMinLength(d->ropeOnly ? slop : len);
        dj->SetLength(len);
        a->SetAwake(true);
        bb->SetAwake(true);
    }
    jr->paramsDirty = false;
}

b2Joint* WorldImpl::MakeDistance(DistanceJoint2D* j, b2Body* a, b2Body* b, b2Vec2 wa, b2Vec2 wb) {
    float slop = b2_linearSlop;
    // Written back to the component, so a later retune in SyncJoint starts from the measured
    // length.
    if (j->autoConfigureDistance) j->length = b2Distance(wa, wb);
    float len = std::max(Bounded(j->length, kMaxExtent), slop);
    b2DistanceJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = a->GetLocalPoint(wa);
    def.localAnchorB = b->GetLocalPoint(wb);
    def.length = len;
    def.minLength = j->ropeOnly ? slop : len;
    def.maxLength = len;
    def.collideConnected = j->collide;
    return world.CreateJoint(&def);
}

b2Joint* WorldImpl::MakeHinge(HingeJoint2D* j, b2Body* a, b2Body* b, b2Vec2 wa, b2Vec2 wb) {
    if (j->autoConfigureConnectedAnchor()) {
        // The far end is where the own anchor stands now, kept in the far body's terms.
        wb = wa;
        Rigidbody2D* other = j->connected.get();
        j->otherAnchor = b != ground && other ? other->transform()->InverseTransformPoint(V2(wa)) : V2(wa);
    }
    b2RevoluteJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = a->GetLocalPoint(wa);
    def.localAnchorB = b->GetLocalPoint(wb);
    // Makes the pose at creation the hinge's zero angle: bodies at 30 and 90 degrees give a
    // reference of 60 degrees, held in radians.
    def.referenceAngle = b->GetAngle() - a->GetAngle();
    def.collideConnected = j->collide;
    return world.CreateJoint(&def);
}

void WorldImpl::SyncJoints() {
    for (auto& jr : joints)
        SyncJoint(jr.get());
}

} // namespace detail

using detail::JointRecord;

void PhysicsWorld::AddJoint(Joint2D* j) {
    if (j->record) return;
    auto rec = std::make_unique<JointRecord>();
    rec->joint = j;
    rec->index = impl->joints.size();
    j->record = rec.get();
    j->world = this;
    impl->joints.push_back(std::move(rec));
    impl->SyncJoint(j->record);
}

void PhysicsWorld::RemoveJoint(Joint2D* j) {
    JointRecord* jr = j->record;
    if (!jr) return;
    // The joint goes before the anchor body, which would otherwise take it along and leave b2
    // dangling.
    if (jr->b2) impl->world.DestroyJoint(jr->b2);
    if (jr->anchorBody) impl->world.DestroyBody(jr->anchorBody);
    j->record = nullptr;
    auto& list = impl->joints;
    // Copied out because the record is freed below. Removing slot 1 of four moves the last record
    // there and renumbers it from 3 to 1.
    size_t i = jr->index;
    if (i + 1 != list.size()) {
        list[i] = std::move(list.back());
        list[i]->index = i;
    }
    list.pop_back();
}

void PhysicsWorld::UpdateJoint(Joint2D* j) {
    if (j->record) impl->SyncJoint(j->record);
}

} // namespace qx
