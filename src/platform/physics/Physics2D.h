#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Math.h"

namespace qx {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;
class PhysicsWorld;

namespace detail {
struct ContactPair;
}

// Every layer bit set.
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
// Content names them "Dynamic", "Kinematic", "Static" (or 0, 1, 2).
void to_json(nlohmann::json& j, const RigidbodyType2D& t);
void from_json(const nlohmann::json& j, RigidbodyType2D& t);

enum class ForceMode2D { Force, Impulse };

// Freeze flags of a body, combined as bits (content gives the number, e.g. 5 = position x + rotation).
struct RigidbodyConstraints2D {
    static constexpr int None = 0;
    static constexpr int FreezePositionX = 1;
    static constexpr int FreezePositionY = 2;
    static constexpr int FreezePosition = 3;
    static constexpr int FreezeRotation = 4;
    static constexpr int FreezeAll = 7;
};

// Axis-aligned box in world units.
struct Bounds2D {
    Vector2 center;
    Vector2 size;
    Vector2 extents() const { return size * 0.5f; }
    Vector2 min() const { return center - extents(); }
    Vector2 max() const { return center + extents(); }
    bool Contains(Vector2 p) const {
        return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y;
    }
    bool Intersects(const Bounds2D& o) const {
        return min().x <= o.max().x && o.min().x <= max().x && min().y <= o.max().y && o.min().y <= max().y;
    }
};

// Which colliders a query or contact listing keeps.
struct ContactFilter2D {
    uint32_t layerMask = kAllLayers;
    bool useTriggers = true;

    ContactFilter2D() = default;
    ContactFilter2D(uint32_t mask, bool triggers) : layerMask(mask), useTriggers(triggers) {}
    bool Accepts(int layer, bool isTrigger) const;
};

struct ContactPoint2D {
    Vector2 point;
    // Points from the other collider toward the one receiving the callback.
    Vector2 normal;
    float separation = 0.f;
    float normalImpulse = 0.f;
    float tangentImpulse = 0.f;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.f;
    float fraction = 0.f;

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

// What a collision callback receives. `collider` is the other side, `otherCollider` the receiver's own
// collider. Contact points are read from the live contact and are only valid inside the callback.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    // Velocity of the other body relative to the receiver's, when the contact began (enter) or now.
    Vector2 relativeVelocity;

    int contactCount() const;
    ContactPoint2D GetContact(int index) const;
    std::vector<ContactPoint2D> GetContacts() const;

    // Set by the physics world.
    const detail::ContactPair* pair = nullptr;
    const PhysicsWorld* world = nullptr;
    uint64_t stamp = 0;
};

// The physics of the current engine, for game code (see PhysicsWorld for the details).
class Physics2D {
public:
    static Vector2 gravity();
    static void SetGravity(Vector2 g);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static uint32_t GetLayerCollisionMask(int layer);
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);

    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = kAllLayers);
    static Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     uint32_t layerMask = kAllLayers);
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                                  uint32_t layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                  uint32_t layerMask = kAllLayers);
    static int OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter,
                               std::vector<Collider2D*>& results);
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                uint32_t layerMask = kAllLayers);
    static void SyncTransforms();

private:
    static PhysicsWorld& World();
};

} // namespace qx
