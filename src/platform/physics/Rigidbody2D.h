#pragma once
#include "platform/Component.h"
#include "platform/Registry.h"
#include "platform/physics/Physics2D.h"

namespace qx {

namespace detail {
struct BodyRecord;
struct WorldImpl;
} // namespace detail

// A simulated body. Colliders on its object and on descendants without a body of their own belong to
// it. While it is disabled or its object inactive it takes no part in the simulation.
class Rigidbody2D final : public Component {
public:
    RigidbodyType2D bodyType() const { return type; }
    void SetBodyType(RigidbodyType2D t);
    bool isKinematic() const { return type == RigidbodyType2D::Kinematic; }

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Negative scales pull the body up.
    float gravityScale() const { return gravity; }
    void SetGravityScale(float scale);
    // What one fixed step's gravity adds to the velocity, for this body's scale. A velocity written
    // before the step is changed by it.
    Vector2 StepGravity() const;

    // The body's mass, whatever the collider sizes (as long as useAutoMass is off).
    float mass() const;
    void SetMass(float m);
    bool useAutoMass() const { return autoMass; }
    void SetUseAutoMass(bool value);

    float drag() const { return linearDrag; }
    void SetDrag(float value);
    float angularDrag() const { return angDrag; }
    void SetAngularDrag(float value);

    // RigidbodyConstraints2D bits.
    int constraints() const { return freeze; }
    void SetConstraints(int bits);
    bool freezeRotation() const { return (freeze & RigidbodyConstraints2D::FreezeRotation) != 0; }
    void SetFreezeRotation(bool value);

    // Pose of the body in the simulation (the transform follows it after each step).
    Vector2 position() const;
    float rotation() const;

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Kinematic bodies: reach this position by the end of the next step, pushing what is in the way.
    void MovePosition(Vector2 worldPosition);

    bool IsAwake() const;
    void WakeUp();
    bool IsTouchingLayers(uint32_t layerMask = kAllLayers) const;
    // Colliders attached to this body now.
    std::vector<Collider2D*> AttachedColliders() const;

    void OnEnable() override;
    void OnDisable() override;
    ~Rigidbody2D() override;

    static void Describe(ClassBuilder<Rigidbody2D>& r);

private:
    friend class PhysicsWorld;
    friend struct detail::WorldImpl;
    // First: every teardown pass reads or writes them, and they share the lines fetched with the
    // object's start (the flag fills the component's tail padding).
    bool offline = false; // between OnDisable and the next OnEnable
    detail::BodyRecord* record = nullptr;
    PhysicsWorld* world = nullptr;
    // Kept while there is no simulated body, applied when one is made.
    Vector2 pendingVelocity;
    float pendingAngular = 0.f;
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float gravity = 1.f;
    float massValue = 1.f;
    bool autoMass = false;
    float linearDrag = 0.f;
    float angDrag = 0.05f;
    int freeze = 0;
    bool Simulated() const { return !offline && isActiveAndEnabled(); }
};

} // namespace qx
