// Shape, point and ray queries against the world, and the static front for game code.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/physics/PhysicsWorldImpl.h"

namespace qx {

namespace {
using detail::B2;
using detail::V2;

// Collects the fixtures whose broad-phase boxes meet the query box. These are only candidates,
// since the boxes are looser than the shapes; returning true keeps the search going.
struct Gather : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

// Null for a fixture cut off from its record (Doom, Detach at shutdown) and for a retired record.
// Callers must treat such a fixture as absent.
Collider2D* ColliderOf(b2Fixture* f) {
    auto* tag = detail::WorldImpl::TagOf(f);
    return tag ? tag->owner->collider : nullptr;
}

bool Accepts(b2Fixture* f, uint32_t mask, bool triggers) {
    Collider2D* c = ColliderOf(f);
    if (!c) return false;
    return ContactFilter2D(mask, triggers).Accepts(detail::LayerOf(c), f->IsSensor());
}

// Distinct colliders in creation order, so "first" does not depend on the tree's layout.
std::vector<Collider2D*> Sorted(std::vector<Collider2D*> v) {
    // Sorting by id also brings repeats together, which std::unique needs: a collider of several
    // pieces is found once per piece, so ids 7, 3, 7 end as 3, 7.
    std::sort(v.begin(), v.end(),
              [](Collider2D* a, Collider2D* b) { return a->InstanceId() < b->InstanceId(); });
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

Collider2D* First(const std::vector<Collider2D*>& v) {
    return v.empty() ? nullptr : v.front();
}

// Takes a shape already in world coordinates, hence the identity transform. The box query finds
// candidates and b2TestOverlap settles each one. The result has one entry per fixture, unordered
// and with repeats, so callers pass it through Sorted.
std::vector<Collider2D*> ShapeQuery(b2World& world, const b2Shape& shape, uint32_t mask, bool triggers) {
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    Gather g;
    world.QueryAABB(&g, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : g.found) {
        if (!Accepts(f, mask, triggers)) continue;
        if (b2TestOverlap(&shape, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
            out.push_back(ColliderOf(f));
    }
    return out;
}
} // namespace

bool ContactFilter2D::Accepts(int layer, bool isTrigger) const {
    if (isTrigger && !useTriggers) return false;
    // The range is checked before the shift, which is undefined for a negative count or for 32 and
    // up. Layer 5 passes when bit 0x20 is set.
    return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
}

void to_json(nlohmann::json& j, const RigidbodyType2D& t) {
    j = t == RigidbodyType2D::Dynamic ? "Dynamic" : t == RigidbodyType2D::Kinematic ? "Kinematic" : "Static";
}

// Takes either the number or the name that to_json writes. Bad input throws and leaves t as it
// was; a value that is neither integer nor string throws from get.
void from_json(const nlohmann::json& j, RigidbodyType2D& t) {
    if (j.is_number_integer()) {
        int v = j.get<int>();
        if (v < 0 || v > 2) throw std::invalid_argument("body type must be 0, 1 or 2");
        t = static_cast<RigidbodyType2D>(v);
        return;
    }
    std::string s = j.get<std::string>();
    if (s == "Dynamic")
        t = RigidbodyType2D::Dynamic;
    else if (s == "Kinematic")
        t = RigidbodyType2D::Kinematic;
    else if (s == "Static")
        t = RigidbodyType2D::Static;
    else
        throw std::invalid_argument("unknown body type '" + s + "'");
}

Rigidbody2D* RaycastHit2D::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit2D::transform() const {
    return collider ? collider->transform() : nullptr;
}

// ---------------------------------------------------------------- PhysicsWorld queries

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vector2 point, uint32_t layerMask) const {
    // Attaches colliders still waiting and reaps doomed ones, even in a const query. It does not
    // look for attached colliders whose transforms have moved since; SyncTransforms or a step does
    // that.
    impl->Flush();
    if (!detail::Finite(point)) return {};
    b2AABB box;
    // A tiny box around the point, just to pick candidates: x = 2 searches from 1.999 to 2.001.
    // TestPoint then decides on the exact point.
    box.lowerBound = B2(point) - b2Vec2(0.001f, 0.001f);
    box.upperBound = B2(point) + b2Vec2(0.001f, 0.001f);
    Gather g;
    impl->world.QueryAABB(&g, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : g.found)
        if (Accepts(f, layerMask, queriesHitTriggers) && f->TestPoint(B2(point)))
            out.push_back(ColliderOf(f));
    return Sorted(std::move(out));
}

// The hit with the lowest instance id, not the nearest one; OverlapCircle and OverlapBox choose
// the same way.
Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, uint32_t layerMask) const {
    return First(OverlapPointAll(point, layerMask));
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vector2 center, float radius,
                                                        uint32_t layerMask) const {
    impl->Flush();
    if (!detail::Finite(center) || !std::isfinite(radius)) return {};
    b2CircleShape s;
    s.m_p = B2(detail::Bounded(center, detail::kMaxCoordinate));
    // A negative radius becomes 0, so the circle shrinks to its centre point.
    s.m_radius = std::clamp(radius, 0.f, detail::kMaxCoordinate);
    return Sorted(ShapeQuery(impl->world, s, layerMask, queriesHitTriggers));
}

Collider2D* PhysicsWorld::OverlapCircle(Vector2 center, float radius, uint32_t layerMask) const {
    return First(OverlapCircleAll(center, radius, layerMask));
}

std::vector<Collider2D*> PhysicsWorld::OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                     uint32_t layerMask) const {
    impl->Flush();
    if (!detail::Finite(center) || !detail::Finite(size)) return {};
    // Half extents, with the sign dropped: a size of (4, -2) gives 2 and 1.
    float hx = std::min(std::fabs(size.x) * 0.5f, detail::kMaxCoordinate);
    float hy = std::min(std::fabs(size.y) * 0.5f, detail::kMaxCoordinate);
    // A box too thin to make a polygon from finds nothing.
    if (hx < detail::kMinExtent || hy < detail::kMinExtent) return {};
    b2PolygonShape s;
    s.SetAsBox(hx, hy, B2(detail::Bounded(center, detail::kMaxCoordinate)),
               detail::SafeAngle(angleDegrees * Mathf::Deg2Rad));
    // b2TestOverlap counts both shapes' radii, so the skin Box2D puts on polygons would make this
    // box reach past the size asked for.
    s.m_radius = 0.f;
    return Sorted(ShapeQuery(impl->world, s, layerMask, queriesHitTriggers));
}

Collider2D* PhysicsWorld::OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                                     uint32_t layerMask) const {
    return First(OverlapBoxAll(center, size, angleDegrees, layerMask));
}

// Builds the collider's pieces anew from its transform instead of reading its fixtures, so it
// works for one with no record and at its present pose. Triggers follow the filter here, not
// queriesHitTriggers. Old results are dropped even when the collider is null.
int PhysicsWorld::OverlapCollider(const Collider2D* collider, const ContactFilter2D& filter,
                                  std::vector<Collider2D*>& results) const {
    impl->Flush();
    results.clear();
    if (!collider) return 0;
    std::vector<detail::ShapePiece> pieces;
    collider->BuildPieces(pieces);
    const Affine2& m = collider->transform()->World();
    // Set only for a body with a rigidbody. Static colliders can share one region body without
    // belonging together, so they still find each other.
    const b2Body* ownBody = collider->record && collider->record->body && collider->record->body->rb
                                ? collider->record->body->body
                                : nullptr;
    std::vector<Collider2D*> found;
    for (const auto& piece : pieces) {
        b2PolygonShape poly;
        b2CircleShape circle;
        const b2Shape* shape = nullptr;
        // In world space here: the limit is the world's, not a body's.
        constexpr float kReach = detail::kMaxCoordinate + detail::kMaxExtent;
        if (piece.kind == detail::ShapePiece::Kind::Polygon) {
            if (detail::MakePolygon(piece, m, poly, kReach) != detail::ShapeFit::Refused) {
                poly.m_radius = 0.f;
                shape = &poly;
            }
        } else if (detail::MakeCircle(piece, m, circle, kReach) != detail::ShapeFit::Refused) {
            shape = &circle;
        }
        if (!shape) continue;
        for (Collider2D* c : ShapeQuery(impl->world, *shape, filter.layerMask, filter.useTriggers)) {
            if (c == collider) continue;
            // Other colliders of the same rigidbody do not count as overlaps.
            if (ownBody && c->record && c->record->body && c->record->body->body == ownBody) continue;
            found.push_back(c);
        }
    }
    // Two pieces touching one wall found it twice; it is counted once.
    results = Sorted(std::move(found));
    return static_cast<int>(results.size());
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance,
                                   uint32_t layerMask) const {
    impl->Flush();
    RaycastHit2D hit;
    // Distance is in world units whatever the direction's length: (0, 10) casts like (0, 1). A
    // zero direction returns an empty hit.
    Vector2 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0.f || !detail::Finite(dir) || !detail::Finite(origin) || std::isnan(distance))
        return hit;
    // Box2D wants a finite, non-empty segment; a long one stands in for "no limit".
    origin = detail::Bounded(origin, detail::kMaxCoordinate);
    // An infinite distance is allowed and cut to this reach; NaN was turned away above, as clamp
    // would let it through.
    float reach = std::clamp(distance, 0.f, 4.f * detail::kMaxCoordinate);
    if (reach <= 1e-6f) return hit;
    // Keeps the nearest accepted hit. Returning the fraction shortens the ray, so whatever is
    // reported later is no farther: a hit at 0.8 gives way to one at 0.3. Returning -1 passes over
    // a fixture and leaves the ray's length alone.
    struct Closest : b2RayCastCallback {
        uint32_t mask = 0;
        bool triggers = true;
        b2Fixture* best = nullptr;
        b2Vec2 point{0, 0}, normal{0, 0};
        float fraction = 1.f;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
            if (!Accepts(f, mask, triggers)) return -1.f;
            best = f;
            point = p;
            normal = n;
            fraction = frac;
            return frac;
        }
    } cb;
    cb.mask = layerMask;
    cb.triggers = queriesHitTriggers;
    b2Vec2 p1 = B2(origin), p2 = B2(origin + dir * reach);
    // Box2D reports where a ray enters a shape, so a polygon or circle that holds the origin is
    // not hit.
    impl->world.RayCast(&cb, p1, p2);
    if (!cb.best) return hit;
    hit.collider = ColliderOf(cb.best);
    hit.point = V2(cb.point);
    hit.normal = V2(cb.normal);
    hit.fraction = cb.fraction;
    // The fraction is of the clamped reach, not of the distance passed in: 0.25 of a reach of 10
    // is 2.5.
    hit.distance = cb.fraction * reach;
    return hit;
}

// ---------------------------------------------------------------- Physics2D

PhysicsWorld& Physics2D::World() {
    // Looked up on each call, so no reference outlives its engine. Get throws when there is no
    // current engine, and so do the static calls below.
    return PhysicsWorld::Get();
}
Vector2 Physics2D::gravity() {
    return World().gravity();
}
void Physics2D::SetGravity(Vector2 g) {
    World().SetGravity(g);
}
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    World().IgnoreLayerCollision(a, b, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    return World().GetIgnoreLayerCollision(a, b);
}
uint32_t Physics2D::GetLayerCollisionMask(int layer) {
    return World().GetLayerCollisionMask(layer);
}
void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    World().IgnoreCollision(a, b, ignore);
}
bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
    return World().GetIgnoreCollision(a, b);
}
Collider2D* Physics2D::OverlapPoint(Vector2 p, uint32_t mask) {
    return World().OverlapPoint(p, mask);
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 p, uint32_t mask) {
    return World().OverlapPointAll(p, mask);
}
Collider2D* Physics2D::OverlapCircle(Vector2 c, float r, uint32_t mask) {
    return World().OverlapCircle(c, r, mask);
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 c, float r, uint32_t mask) {
    return World().OverlapCircleAll(c, r, mask);
}
Collider2D* Physics2D::OverlapBox(Vector2 c, Vector2 s, float a, uint32_t mask) {
    return World().OverlapBox(c, s, a, mask);
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 c, Vector2 s, float a, uint32_t mask) {
    return World().OverlapBoxAll(c, s, a, mask);
}
int Physics2D::OverlapCollider(const Collider2D* c, const ContactFilter2D& f, std::vector<Collider2D*>& out) {
    return World().OverlapCollider(c, f, out);
}
RaycastHit2D Physics2D::Raycast(Vector2 o, Vector2 d, float dist, uint32_t mask) {
    return World().Raycast(o, d, dist, mask);
}
// Runs the Sync that begins a step, without stepping. Call it after moving transforms when a query
// must see the new places before the next step.
void Physics2D::SyncTransforms() {
    World().SyncTransforms();
}

} // namespace qx
