#pragma once
#include <limits>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/Physics2D.h"

namespace qx {

class Collider2D;
class Rigidbody2D;
class Joint2D;

namespace detail {
struct WorldImpl;
struct BodyRecord;
struct ColliderRecord;
} // namespace detail

// The 2D physics of one engine: a Box2D world stepped at the fixed rate, kept in step with the object
// tree. Before each step, bodies whose transforms moved are teleported there and colliders that moved
// on their body are rebuilt; after it, moving bodies write their pose back to their transforms.
// Contact callbacks go out after the step, to the components of both objects (and of the objects
// holding their bodies).
class PhysicsWorld final : public EngineModule {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics of the current engine (created on first use).
    static PhysicsWorld& Get();

    // Solver iterations per step. A stack of a few crates settles with these.
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    Vector2 gravity() const;
    void SetGravity(Vector2 g);
    // Whether the simple queries (point, circle, box, ray) see trigger colliders.
    bool queriesHitTriggers = true;

    // ---- the frame loop's hooks (installed by the constructor)
    void Step(float dt);
    void DispatchContacts();
    // Brings every body and collider up to date with the transforms now, as before a step.
    void SyncTransforms();

    // ---- layers: the matrix starts from content/physics.json ("ignoreCollisions": [[a, b], ...])
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    uint32_t GetLayerCollisionMask(int layer) const;
    void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const;

    // ---- queries (positions as of the last sync; a collider's own overlap test uses its pose now)
    Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers) const;
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = kAllLayers) const;
    Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = kAllLayers) const;
    std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                              uint32_t layerMask = kAllLayers) const;
    Collider2D* OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                           uint32_t layerMask = kAllLayers) const;
    std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                           uint32_t layerMask = kAllLayers) const;
    // Colliders overlapping `collider` (not itself, nor colliders of the same rigid body).
    int OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter,
                        std::vector<Collider2D*>& results) const;
    // First hit along the ray; a ray starting inside a collider does not hit that collider.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                         float distance = std::numeric_limits<float>::infinity(),
                         uint32_t layerMask = kAllLayers) const;

    // Number of bodies and colliders known to the world (tests, overlays).
    int BodyCount() const;
    int ColliderCount() const;

    // ---- used by the physics components
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    void ColliderDestroyed(Collider2D* c);
    void RebuildCollider(Collider2D* c);
    void UpdateTrigger(Collider2D* c);
    void UpdateMaterial(Collider2D* c);
    void AddRigidbody(Rigidbody2D* rb);
    void RemoveRigidbody(Rigidbody2D* rb);
    detail::BodyRecord* EnsureBody(Rigidbody2D* rb);
    void ApplyBodySettings(Rigidbody2D* rb);
    void AddJoint(Joint2D* j);
    void RemoveJoint(Joint2D* j);
    void UpdateJoint(Joint2D* j);
    detail::WorldImpl& Impl() const { return *impl; }
    uint64_t DispatchStamp() const;

private:
    std::unique_ptr<detail::WorldImpl> impl;
};

} // namespace qx
