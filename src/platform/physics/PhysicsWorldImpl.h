#pragma once
// Inside the physics folder only: its .cpp files include this; no header does, so Box2D stays out of
// the code that uses the physics.
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <new>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/physics/AreaEffector2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/DistanceJoint2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SpotTable.h"

namespace qx::detail {

inline b2Vec2 B2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 V2(const b2Vec2& v) {
    return {v.x, v.y};
}

// What reaches Box2D stays where its float arithmetic holds, so its assertions never fire: a level
// is far smaller than these, and anything beyond them comes from a broken or hostile file.
constexpr float kMaxCoordinate = 1e5f; // body positions, in tiles
constexpr float kMaxExtent = 2e4f;     // shape points from their body's origin
constexpr float kMinExtent = 1e-4f;    // half sizes and radii below this make no shape
constexpr float kMaxSpeed = 1e5f;      // tiles (or degrees) per second
constexpr float kMaxDensity = 1e6f;
constexpr float kMaxMass = 1e12f;
constexpr float kMaxForce = 1e15f;

// v if finite, else `fallback`, clamped into [-limit, limit].
inline float Bounded(float v, float limit, float fallback = 0.f) {
    return std::isfinite(v) ? std::clamp(v, -limit, limit) : fallback;
}
inline b2Vec2 Bounded(b2Vec2 v, float limit) {
    return {Bounded(v.x, limit), Bounded(v.y, limit)};
}
inline Vector2 Bounded(Vector2 v, float limit) {
    return {Bounded(v.x, limit), Bounded(v.y, limit)};
}
inline bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
// Radians in (-pi, pi]; zero for a non-finite angle.
inline float SafeAngle(float radians) {
    return std::isfinite(radians) ? std::remainder(radians, 6.28318530718f) : 0.f;
}
inline float SafeDensity(float d) {
    return std::isfinite(d) ? std::clamp(d, 0.f, kMaxDensity) : 0.f;
}
// Pose of a transform as a body may take it; false (pose clamped) when out of range.
bool SafePose(const Transform* t, b2Vec2& position, float& angle);
// How a shape came out of the checks.
enum class ShapeFit { Fits, Clamped, Refused };

// A list that holds its first entry in place: most colliders have one fixture, and it then needs
// no memory of its own. Entries are plain data; the list stays where it was made (its first entry
// is pointed at from Box2D), so it is neither copied nor moved.
template <class T>
class InlineList {
public:
    InlineList() = default;
    InlineList(const InlineList&) = delete;
    InlineList& operator=(const InlineList&) = delete;
    ~InlineList() {
        if (items != &first) ::operator delete(items);
    }
    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T& operator[](size_t i) { return items[i]; }
    T& front() { return items[0]; }
    T& back() { return items[count - 1]; }
    bool Spilled() const { return items != &first; }
    void clear() { count = 0; }
    void pop_back() { --count; }
    void insert(size_t at, const T& value) {
        if (count == room) {
            room *= 2;
            T* grown = static_cast<T*>(::operator new(sizeof(T) * room));
            std::copy(items, items + count, grown);
            if (items != &first) ::operator delete(items);
            items = grown;
        }
        std::copy_backward(items + at, items + count, items + count + 1);
        items[at] = value;
        ++count;
    }
    void erase(size_t at) {
        std::copy(items + at + 1, items + count, items + at);
        --count;
    }

private:
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    T* items = &first;
    uint32_t count = 0;
    uint32_t room = 1;
    T first{};
};

// Records of one kind in chunks, in the order they are made, reused through a free list: the world
// frees its chunks whole instead of each record (a record with memory of its own is freed by its
// owner first).
template <class T>
class RecordPool {
public:
    RecordPool() = default;
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;
    T* New() {
        void* at;
        if (freeList) {
            at = freeList;
            freeList = freeList->next;
        } else {
            if (used == kPerChunk) {
                chunks.push_back(std::make_unique_for_overwrite<Slot[]>(kPerChunk));
                used = 0;
            }
            at = &chunks.back()[used++];
        }
        return new (at) T();
    }
    void Delete(T* t) {
        t->~T();
        auto* slot = reinterpret_cast<Slot*>(t);
        slot->next = freeList;
        freeList = slot;
    }

private:
    static constexpr size_t kPerChunk = 512;
    union Slot {
        Slot* next;
        alignas(T) unsigned char bytes[sizeof(T)];
    };
    std::vector<std::unique_ptr<Slot[]>> chunks;
    Slot* freeList = nullptr;
    size_t used = kPerChunk;
};

// What each Box2D fixture points back to.
struct FixtureTag {
    ColliderRecord* owner = nullptr;
    // Per face of a polygon: the layer bits of the solid neighbours glued onto it (0: the face is open).
    std::array<uint32_t, b2_maxPolygonVertices> faceCover{};
    bool coverKnown = false;
    bool anyCover = false;
    uint32_t coverEpoch = 0; // its body's BodyRecord::coverEpoch when worked out
    uint64_t spot = 0; // the crowding cell it counts in (WorldImpl::spots)
};

struct ColliderRecord {
    // What a teardown touches comes first, on as few lines as may be.
    Collider2D* collider = nullptr; // null: retired in the engine's teardown (WorldImpl::Retire)
    BodyRecord* body = nullptr;
    bool pending = false;   // waiting for the next flush to be attached
    bool ownStatic = false; // moved once: a static body of its own from then on
    int layer = 0;          // as last filtered
    size_t bodyIndex = 0;   // in its BodyRecord::colliders
    static constexpr size_t kNotSpilled = SIZE_MAX;
    size_t spilledAt = kNotSpilled; // its place in WorldImpl::spilled, where listed
    InlineList<b2Fixture*> fixtures;
    // One per fixture, same order, held by value (a tile's in the record itself); each fixture points
    // at its tag, so a change to the list is followed by WorldImpl::Repoint.
    InlineList<FixtureTag> tags;
    Transform* transform = nullptr;      // the collider's, kept at hand for the per-step sync
    GameObject* object = nullptr;
    Affine2 toBody;                      // collider space to body space, as built
    Transform* parentAtAttach = nullptr; // reparenting may change the body
    size_t pendingIndex = 0;             // in WorldImpl::pending
    size_t index = 0;                    // in WorldImpl::colliders
};

struct BodyRecord {
    // What a teardown reads comes first.
    b2Body* body = nullptr;
    Rigidbody2D* rb = nullptr; // null: the static body of an object that has colliders and no body
    std::vector<ColliderRecord*> colliders;
    // Fixtures of colliders gone in a whole-scene teardown, cut loose from their records and
    // destroyed together later (WorldImpl::Reap): one at a time, Box2D searches the body's list.
    std::vector<b2Fixture*> doomed;
    bool shared = false; // a static body holding the unmoved static colliders of one region and layer
    size_t rbIndex = 0;  // in WorldImpl::rigidBodies, when rb is set
    Transform* transform = nullptr;
    b2Joint* freezeJoint = nullptr;
    uint64_t region = 0; // its key in WorldImpl::sharedBodies
    bool hasMoveTarget = false;
    bool massDue = false; // listed in WorldImpl::massDue
    // Bumped when every fixture's seam cover on this body may have changed: a new shape on a moving
    // body forgets them all at once, not by a walk of the body's fixtures.
    uint32_t coverEpoch = 0;
    Vector2 moveTarget;
    b2Vec2 velocityBeforeMove{0, 0};
    b2Vec2 lastPos{0, 0}; // pose last taken from or given to the transform
    float lastAngle = 0.f;
    size_t index = 0; // in WorldImpl::bodies
};

struct JointRecord {
    Joint2D* joint = nullptr;
    b2Joint* b2 = nullptr;
    b2Body* anchorBody = nullptr; // follows the object's transform when it has no Rigidbody2D
    bool paramsDirty = true;
    bool rebuild = true;
    // Where the far end was when its body went away; the joint holds on to that point.
    bool lostBody = false;
    b2Vec2 lostAnchor{0, 0};
    size_t index = 0;
};

// Two colliders in contact through one or more of their fixtures.
struct ContactPair {
    Collider2D* a = nullptr; // lower instance id
    Collider2D* b = nullptr;
    LifeHold lifeA, lifeB;
    uint64_t idA = 0, idB = 0;
    std::vector<b2Contact*> contacts; // touching Box2D contacts
    Vector2 enterVelocity;            // b relative to a when the first contact began
    uint8_t reported = 0;             // what the components were told: 0 nothing, 1 collision, 2 trigger
    bool dead = false;
    bool Alive() const { return !dead && lifeA->alive && lifeB->alive; }
};

struct PairKey {
    uint64_t a, b;
    bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
    size_t operator()(const PairKey& k) const {
        return std::hash<uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b);
    }
};
inline PairKey KeyOf(const Collider2D* x, const Collider2D* y) {
    uint64_t i = x->InstanceId(), j = y->InstanceId();
    return i < j ? PairKey{i, j} : PairKey{j, i};
}

inline int LayerOf(const GameObject* go) {
    int l = go->layer;
    return l >= 0 && l < 16 ? l : 0;
}
inline int LayerOf(const Collider2D* c) {
    return LayerOf(c->gameObject());
}

struct WorldImpl final : b2ContactListener, b2ContactFilter, b2DestructionListener {
    WorldImpl(Engine& e, PhysicsWorld& o);
    ~WorldImpl() override;

    Engine& engine;
    PhysicsWorld& owner;
    b2World world;
    b2Body* ground = nullptr;

    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<BodyRecord*> rigidBodies; // the bodies of Rigidbody2D components; null: gone in teardown
    size_t goneBodies = 0;                // records left in `bodies` by the engine's teardown (ForgetBody)
    size_t rigidHoles = 0;                // nulls in rigidBodies
    TransformChangeQueue changes;         // colliders' transforms that moved since the last sync
    std::unordered_map<const GameObject*, BodyRecord*> staticBodies;
    // Static colliders that never moved share one static body per region and layer: Box2D walks every
    // body each step, so a body per tile would make each tile cost every step.
    std::unordered_map<uint64_t, BodyRecord*> sharedBodies;
    BodyRecord* lastShared = nullptr; // the one SharedBodyFor found last
    // Colliders enabled since the last flush; attached together once their parenting has settled.
    std::vector<ColliderRecord*> pending;
    std::vector<BodyRecord*> doomedBodies; // shared bodies with doomed fixtures, reaped at the next flush
    // Fixtures per tiny cell: Box2D's broad phase pairs every overlapping proxy, so thousands of shapes
    // at one spot would take memory by the square of their number.
    SpotTable spots;
    std::unordered_set<uint64_t> crowdedSpots; // logged once each
    bool anyCoverKnown = false;                // no seam cover computed yet: nothing to invalidate
    // Its records, made and freed through the pool; those whose fixtures outgrew the record are
    // also listed in `spilled`, so the world's end frees their lists without a look at the others.
    RecordPool<ColliderRecord> colliderPool;
    std::vector<ColliderRecord*> colliders;
    std::vector<ColliderRecord*> spilled;
    void FreeCollider(ColliderRecord* r);
    std::vector<std::unique_ptr<JointRecord>> joints;
    std::vector<std::unique_ptr<ContactPair>> pairs;
    std::unordered_map<PairKey, ContactPair*, PairKeyHash> pairMap;
    std::unordered_set<PairKey, PairKeyHash> ignoredPairs;
    // Each collider's partners in ignoredPairs, by instance id.
    std::unordered_map<uint64_t, std::vector<uint64_t>> ignoredWith;
    void UnlistIgnored(uint64_t id, uint64_t other); // drops the pair, and id from other's partners
    std::array<uint32_t, 16> matrix{}; // bit b of row a: layers a and b collide
    uint64_t stamp = 0;
    bool anyDeadPair = false;
    int dispatchDepth = 0;
    struct PendingExit {
        ContactPair* pair;
        uint8_t kind;
        int side;
    };
    std::vector<PendingExit> pendingExits;
    // The registered collider classes: the per-step sync finds an object's colliders by class rather
    // than by a dynamic_cast of each of its components.
    std::vector<const ClassInfo*> colliderClasses;
    Collider2D* AsCollider(Component* c) const;
    // Scratch of the per-step sync, kept so a step allocates nothing.
    std::vector<ColliderRecord*> syncMoved;
    std::vector<Transform*> syncSeen, syncChanged;

    // ---- bodies and fixtures (PhysicsWorld.cpp)
    // Nearest simulated Rigidbody2D at or above a transform, remembered along the walk so a batch of
    // colliders walks each ancestor once.
    using BodyMemo = std::unordered_map<const Transform*, Rigidbody2D*>;
    BodyRecord* ResolveBody(ColliderRecord* r, BodyMemo& memo);
    std::vector<const Transform*> resolveWalk; // its scratch
    static Rigidbody2D* SimulatedOn(const Transform* t);
    BodyRecord* ResolveBody(ColliderRecord* r) {
        BodyMemo memo;
        return ResolveBody(r, memo);
    }
    BodyRecord* StaticBodyFor(GameObject* go);
    BodyRecord* SharedBodyFor(ColliderRecord* r);
    void Flush();
    void Reap();
    void Doom(ColliderRecord* r);
    void Unpend(ColliderRecord* r);
    void Retire(ColliderRecord* r, Collider2D* c);
    void DropFixture(b2Body* body, b2Fixture* f);
    void DropSpot(uint64_t spot);
    bool TakeSpot(b2Body* body, const b2Shape& shape, FixtureTag& tag, ColliderRecord* r);
    BodyRecord* NewBody(Transform* t, Rigidbody2D* rb, b2Vec2 at = {0, 0}); // t null: a shared body at `at`
    void DestroyBody(BodyRecord* b);
    void ForgetBody(BodyRecord* b); // its record only; the Box2D body is gone or goes with the world
    void Attach(ColliderRecord* r, BodyRecord* b);
    // retire: in the engine's teardown, the collider goes with its body (RemoveRigidbody).
    void Detach(ColliderRecord* r, bool retire = false);
    void BuildFixtures(ColliderRecord* r);
    void Repoint(ColliderRecord* r, size_t from = 0);
    void ApplyMass(BodyRecord* b);
    // Within a batch of attaches (MassBatch), a body's mass is summed once at the batch's end: a
    // summing per attach makes N shapes on one body cost N squared.
    void MassChanged(BodyRecord* b);
    void SettleMass();
    bool massBatch = false;
    std::vector<BodyRecord*> massDue;
    uint64_t repointed = 0; // fixtures pointed at their tags again: the work of building many-piece colliders
    uint64_t massSums = 0; // fixtures visited by ApplyMass: the work a batch of attaches costs
    struct MassBatch {
        WorldImpl& w;
        bool outer;
        explicit MassBatch(WorldImpl& world) : w(world), outer(!world.massBatch) { w.massBatch = true; }
        MassBatch(const MassBatch&) = delete;
        MassBatch& operator=(const MassBatch&) = delete;
        ~MassBatch() { End(); }
        void End() {
            if (!outer) return;
            outer = false;
            w.massBatch = false;
            w.SettleMass();
        }
    };
    static void ForgetCover(BodyRecord* b) { ++b->coverEpoch; }
    static bool CoverKnown(const FixtureTag* t) {
        return t->coverKnown && (!t->owner->body || t->coverEpoch == t->owner->body->coverEpoch);
    }
    void ReportPose(BodyRecord* b);
    void ReportShape(ColliderRecord* r, ShapeFit fit);
    bool FirstReport(const GameObject* go); // one line per object, whatever its troubles
    std::unordered_set<uint64_t> reported; // instance ids
    void ApplySettings(BodyRecord* b);
    void UpdateFreezeJoint(BodyRecord* b);
    Affine2 ToBody(const BodyRecord* b, const Collider2D* c) const;
    void Teleport(BodyRecord* b);
    void SyncJoints();
    void SyncJoint(JointRecord* jr);
    b2Body* JointOwnBody(JointRecord* jr);
    b2Joint* MakeDistance(DistanceJoint2D* j, b2Body* a, b2Body* b, b2Vec2 wa, b2Vec2 wb);
    b2Joint* MakeHinge(HingeJoint2D* j, b2Body* a, b2Body* b, b2Vec2 wa, b2Vec2 wb);
    b2AABB BodyBox(const BodyRecord* b) const;
    void Sync();
    void WriteBack();
    void WakeAround(const b2AABB& box);
    // Whether a moving body may be asleep: only a step puts bodies to sleep, so one look at the bodies
    // after a step spares every new static shape its own tree query while nothing sleeps.
    enum class Sleepers : uint8_t { Unknown, None, Some };
    Sleepers sleepers = Sleepers::Unknown;

    // ---- contacts (PhysicsContacts.cpp)
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}
    void Dispatch();
    void Deliver(ContactPair* p, uint8_t kind, int phase, int onlySide = -1);
    void SendToSide(ContactPair* p, int side, uint8_t kind, int phase);
    void ColliderGone(Collider2D* c, bool deliver);
    void CompactPairs();
    void Refilter(ColliderRecord* r);
    bool MayCover(b2Fixture* f, FixtureTag* tag);
    bool FaceCovered(b2Fixture* f, FixtureTag* tag, b2Vec2 normalOut, int otherLayer, bool otherIsCircle);
    void ComputeCover(b2Fixture* f, FixtureTag* tag);
    // Layers whose solid fixtures hold the whole segment a→b between them (self left out).
    uint32_t SolidLayersAlong(b2Vec2 a, b2Vec2 b, b2Fixture* self);
    struct CoverSpan {
        int layer;
        float lo, hi;
    };
    std::vector<CoverSpan> coverSpans; // its scratch
    void InvalidateCover(const b2AABB& box);
    void InvalidateCover(ColliderRecord* r);

    static Vector2 BodyVelocity(const Collider2D* c) {
        const ColliderRecord* r = c->record;
        return r && r->body ? V2(r->body->body->GetLinearVelocity()) : Vector2{};
    }
    static Rigidbody2D* SimulatedBody(const Collider2D* c) {
        const ColliderRecord* r = c->record;
        return r && r->body ? r->body->rb : nullptr;
    }
    static FixtureTag* TagOf(b2Fixture* f) { return reinterpret_cast<FixtureTag*>(f->GetUserData().pointer); }
    // The tag of a fixture whose collider is still there: null for a retired record's too.
    static FixtureTag* LiveTagOf(b2Fixture* f) {
        FixtureTag* t = TagOf(f);
        return t && t->owner->collider ? t : nullptr;
    }
};

// Shapes for queries and fixtures: a piece mapped through an affine map, its points clamped to
// `limit`; refused when degenerate (no area, coincident or non-finite points).
ShapeFit MakePolygon(const ShapePiece& piece, const Affine2& m, b2PolygonShape& out, float limit = kMaxExtent);
ShapeFit MakeCircle(const ShapePiece& piece, const Affine2& m, b2CircleShape& out, float limit = kMaxExtent);

} // namespace qx::detail
