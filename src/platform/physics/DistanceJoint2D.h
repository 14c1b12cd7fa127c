#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Registry.h"
#include "platform/physics/Physics2D.h"

namespace qx {

namespace detail {
struct JointRecord;
struct WorldImpl;
} // namespace detail

// Keeps a point of this object's body at a distance from a point of another body, or from a point in
// the world when there is no connected body. Without a Rigidbody2D of its own the joint holds on to
// the object's transform, wherever code puts it.
class DistanceJoint2D final : public Component {
public:
    Rigidbody2D* connectedBody() const { return connected.get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // On this object, in its local space.
    Vector2 anchor() const { return ownAnchor; }
    void SetAnchor(Vector2 a);
    // Local to the connected body, or a world point when there is none.
    Vector2 connectedAnchor() const { return otherAnchor; }
    void SetConnectedAnchor(Vector2 a);
    float distance() const { return length; }
    void SetDistance(float d);
    // A rope (at most the distance) instead of a rod (exactly the distance).
    bool maxDistanceOnly() const { return ropeOnly; }
    void SetMaxDistanceOnly(bool value);
    // The two bodies still collide with each other.
    bool enableCollision() const { return collide; }
    void SetEnableCollision(bool value);
    // While set, the joint takes the distance the two anchors have whenever it is (re)made; setting a
    // distance clears it.
    bool autoConfigureDistance = true;

    // The anchors in world space, as the simulation has them.
    Vector2 WorldAnchor() const;
    Vector2 WorldConnectedAnchor() const;

    void OnEnable() override;
    void OnDisable() override;
    ~DistanceJoint2D() override;

    static void Describe(ClassBuilder<DistanceJoint2D>& r);

private:
    friend class PhysicsWorld;
    friend struct detail::WorldImpl;
    void Changed();
    Ref<Rigidbody2D> connected;
    Vector2 ownAnchor;
    Vector2 otherAnchor;
    float length = 1.f;
    bool ropeOnly = false;
    bool collide = false;
    detail::JointRecord* record = nullptr;
    PhysicsWorld* world = nullptr;
};

} // namespace qx
