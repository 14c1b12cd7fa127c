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

// What every joint shares: a point on this object's body tied to a point of another body, or to a
// point in the world when there is no connected body. Without a Rigidbody2D of its own the joint holds
// on to the object's transform, wherever code puts it.
class Joint2D : public Component {
public:
    enum class Kind { Distance, Hinge };
    virtual Kind kind() const = 0;

    Rigidbody2D* connectedBody() const { return connected.get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // On this object, in its local space.
    Vector2 anchor() const { return ownAnchor; }
    void SetAnchor(Vector2 a);
    // Local to the connected body, or a world point when there is none.
    Vector2 connectedAnchor() const { return otherAnchor; }
    void SetConnectedAnchor(Vector2 a);
    // The two bodies still collide with each other.
    bool enableCollision() const { return collide; }
    void SetEnableCollision(bool value);

    // The anchors in world space, as the simulation has them.
    Vector2 WorldAnchor() const;
    Vector2 WorldConnectedAnchor() const;

    void OnEnable() override;
    void OnDisable() override;
    ~Joint2D() override;

    static void Describe(ClassBuilder<Joint2D>& r);

protected:
    friend class PhysicsWorld;
    friend struct detail::WorldImpl;
    void Changed();
    // Asks the world to retune the joint it has without remaking it.
    void ParamsChanged();
    Ref<Rigidbody2D> connected;
    Vector2 ownAnchor;
    Vector2 otherAnchor;
    bool collide = false;
    detail::JointRecord* record = nullptr;
    PhysicsWorld* world = nullptr;
};

} // namespace qx
