/*
 * Holds collider settings and shape geometry, and forwards changes to the physics world while the
 * collider is registered there. OnEnable fetches the world and registers; until a record exists,
 * setters merely store their value. Material and trigger changes use light updates, whereas
 * geometry changes go through ShapeChanged, which rebuilds the collider. Each shape's BuildPieces
 * turns its fields into local convex pieces, and bounds and OverlapPoint place those with the
 * current transform, so they need no simulation step.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace qx {

// ---------------------------------------------------------------- settings

void Collider2D::SetOffset(Vector2 o) {
    // An unchanged value returns early because a geometry change costs a full rebuild of the
    // collider.
    if (o == shapeOffset) return;
    shapeOffset = o;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool value) {
    if (value == trigger) return;
    trigger = value;
    if (world && record) world->UpdateTrigger(this);
}

void Collider2D::SetFriction(float value) {
    frictionValue = value;
    if (world && record) world->UpdateMaterial(this);
}

void Collider2D::SetBounciness(float value) {
    bounce = value;
    if (world && record) world->UpdateMaterial(this);
}

void Collider2D::SetDensity(float value) {
    densityValue = value;
    if (world && record) world->UpdateMaterial(this);
}

void Collider2D::ShapeChanged() {
    if (world && record) world->RebuildCollider(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // A record whose body carries no Rigidbody2D falls through to the walk, as does a collider
    // without a record.
    if (record && record->body && record->body->rb) return record->body->rb;
    // A static collider now: the body it belongs to when that one is simulated again.
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

// ---------------------------------------------------------------- geometry without the simulation

Bounds2D Collider2D::bounds() const {
    std::vector<detail::ShapePiece> pieces;
    BuildPieces(pieces);
    const Affine2& m = transform()->World();
    // A degenerate shape reports a zero-size box at its offset; without this the untouched lo and
    // hi would produce an inverted box.
    if (pieces.empty()) return {m.Apply(shapeOffset), {0, 0}};
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    auto add = [&](Vector2 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    };
    for (auto& piece : pieces) {
        if (piece.kind == detail::ShapePiece::Kind::Polygon) {
            for (Vector2 p : piece.points)
                add(m.Apply(p));
        } else {
            Vector2 c = m.Apply(piece.center);
            // A circle stays a circle under uneven scale by taking the larger axis: radius 0.5
            // with scale (2, 3) becomes 1.5. OverlapPoint uses the same rule, so the two agree.
            float r = piece.radius * std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
            add(c - Vector2{r, r});
            add(c + Vector2{r, r});
        }
    }
    // Bounds2D takes centre and size: corners (0, 0) and (2, 4) give centre (1, 2) and size (2,
    // 4).
    return {(lo + hi) * 0.5f, hi - lo};
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    std::vector<detail::ShapePiece> pieces;
    BuildPieces(pieces);
    const Affine2& m = transform()->World();
    for (auto& piece : pieces) {
        if (piece.kind == detail::ShapePiece::Kind::Circle) {
            float r = piece.radius * std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
            if ((worldPoint - m.Apply(piece.center)).sqrMagnitude() <= r * r) return true;
            continue;
        }
        // Mirroring flips the winding, so accept either consistent side.
        int pos = 0, neg = 0;
        size_t n = piece.points.size();
        for (size_t i = 0; i < n; ++i) {
            Vector2 a = m.Apply(piece.points[i]), b = m.Apply(piece.points[(i + 1) % n]);
            float cr = (b.x - a.x) * (worldPoint.y - a.y) - (b.y - a.y) * (worldPoint.x - a.x);
            // The cross product tells on which side of the edge the point lies. Values within the
            // tolerance count for neither side, so a point on the border is still inside.
            if (cr > 1e-7f)
                ++pos;
            else if (cr < -1e-7f)
                ++neg;
        }
        // Inside a convex piece all edges see the point on one side. For a unit square around the
        // origin, the point (1, 0) gets three positives and one negative, so it is outside.
        if (pos == 0 || neg == 0) return true;
    }
    return false;
}

int Collider2D::OverlapCollider(const ContactFilter2D& filter, std::vector<Collider2D*>& results) const {
    // Without an engine there is no world to ask; the results are still cleared so that the caller
    // doesn't read those of an earlier query.
    Engine* e = gameObject() ? gameObject()->engine() : nullptr;
    if (!e) {
        results.clear();
        return 0;
    }
    return e->Module<PhysicsWorld>().OverlapCollider(this, filter, results);
}

// ---------------------------------------------------------------- lifecycle

void Collider2D::OnEnable() {
    world = &gameObject()->engine()->Module<PhysicsWorld>();
    world->AddCollider(this);
}

void Collider2D::OnDisable() {
    if (world) world->RemoveCollider(this);
}

void Collider2D::OnDestroy() {
    if (world) world->ColliderDestroyed(this);
}

// A null world, as before the first OnEnable, leaves nothing to undo. Otherwise a remaining record
// is removed first, and the world is then told that the collider itself is gone.
Collider2D::~Collider2D() {
    // Only reached with a live record when the engine tears down objects without callbacks.
    if (world) {
        if (record) world->RemoveCollider(this);
        world->Impl().ColliderGone(this, false);
    }
}

// ---------------------------------------------------------------- shapes

void BoxCollider2D::SetSize(Vector2 s) {
    if (s == boxSize) return;
    boxSize = s;
    ShapeChanged();
}

void BoxCollider2D::BuildPieces(std::vector<detail::ShapePiece>& out) const {
    // Negative sizes act like positive ones, and a half extent under 1e-4 yields no piece. Size
    // (2, -4) with offset (1, 0) gives the corners (0, -2), (2, -2), (2, 2), (0, 2),
    // counter-clockwise as ShapePiece requires.
    float hx = std::fabs(boxSize.x) * 0.5f, hy = std::fabs(boxSize.y) * 0.5f;
    if (hx < 1e-4f || hy < 1e-4f) return;
    Vector2 o = offset();
    detail::ShapePiece p;
    p.points = {{o.x - hx, o.y - hy}, {o.x + hx, o.y - hy}, {o.x + hx, o.y + hy}, {o.x - hx, o.y + hy}};
    out.push_back(std::move(p));
}

void CircleCollider2D::SetRadius(float r) {
    if (r == circleRadius) return;
    circleRadius = r;
    ShapeChanged();
}

void CircleCollider2D::BuildPieces(std::vector<detail::ShapePiece>& out) const {
    // This also catches negative radii, which yield no piece instead of being made positive as box
    // sizes are.
    if (circleRadius < 1e-4f) return;
    detail::ShapePiece p;
    p.kind = detail::ShapePiece::Kind::Circle;
    p.center = offset();
    p.radius = circleRadius;
    out.push_back(std::move(p));
}

void PolygonCollider2D::SetPathCount(int count) {
    // Negative counts become zero. Paths added by growing start empty and produce no pieces until
    // SetPath fills them.
    count = std::max(0, count);
    if (count == pathCount()) return;
    paths.resize(static_cast<size_t>(count));
    ShapeChanged();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    // Static, so the reference returned for a bad index stays valid after the call.
    static const std::vector<Vector2> none;
    if (index < 0 || index >= pathCount()) return none;
    return paths[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) throw std::out_of_range("negative path index");
    // Writing past the end fills the gap with empty paths: index 3 on a one-path collider leaves 1
    // and 2 empty. Growing can move the paths, so references from an earlier GetPath must not be
    // kept across this call.
    if (index >= pathCount()) paths.resize(static_cast<size_t>(index) + 1);
    paths[static_cast<size_t>(index)] = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    // Replaces the whole set, so any further paths are dropped.
    paths.assign(1, std::move(points));
    ShapeChanged();
}

void PolygonCollider2D::CreatePrimitive(int sides, Vector2 scale, Vector2 center) {
    sides = std::max(3, sides);
    std::vector<Vector2> pts;
    for (int i = 0; i < sides; ++i) {
        // Corners start at angle 0 and run counter-clockwise: four sides at the default scale give
        // (1, 0), (0, 1), (-1, 0), (0, -1), up to rounding. Unequal scale components place them on
        // an ellipse.
        float a = Mathf::PI * 2.f * static_cast<float>(i) / static_cast<float>(sides);
        pts.push_back({center.x + std::cos(a) * scale.x, center.y + std::sin(a) * scale.y});
    }
    SetPoints(std::move(pts));
}

void PolygonCollider2D::BuildPieces(std::vector<detail::ShapePiece>& out) const {
    // Each path is split on its own, so a path drawn inside another adds an overlapping solid
    // piece and does not cut a hole.
    Vector2 o = offset();
    for (auto& path : paths) {
        std::vector<Vector2> shifted;
        shifted.reserve(path.size());
        for (Vector2 p : path)
            shifted.push_back(p + o);
        // Box2D limits the corners of one polygon shape, hence the cap passed here.
        for (auto& convex : ConvexPieces(shifted, b2_maxPolygonVertices)) {
            detail::ShapePiece p;
            p.points = std::move(convex);
            out.push_back(std::move(p));
        }
    }
}

// ---------------------------------------------------------------- registration

void Collider2D::Describe(ClassBuilder<Collider2D>& r) {
    // These entries point at the fields and not at the setters, so a write through them does not
    // by itself reach ShapeChanged or the world.
    r.field("offset", &Collider2D::shapeOffset)
        .field("isTrigger", &Collider2D::trigger)
        .field("friction", &Collider2D::frictionValue)
        .field("bounciness", &Collider2D::bounce)
        .field("density", &Collider2D::densityValue);
}

void BoxCollider2D::Describe(ClassBuilder<BoxCollider2D>& r) {
    // The base call brings in the shared collider fields; the derived shapes add just their own
    // geometry.
    r.base<Collider2D>().field("size", &BoxCollider2D::boxSize);
}

void CircleCollider2D::Describe(ClassBuilder<CircleCollider2D>& r) {
    r.base<Collider2D>().field("radius", &CircleCollider2D::circleRadius);
}

void PolygonCollider2D::Describe(ClassBuilder<PolygonCollider2D>& r) {
    r.base<Collider2D>().field("paths", &PolygonCollider2D::paths);
}

QX_COMPONENT(Collider2D) {
    Collider2D::Describe(r);
}
QX_COMPONENT(BoxCollider2D) {
    BoxCollider2D::Describe(r);
}
QX_COMPONENT(CircleCollider2D) {
    CircleCollider2D::Describe(r);
}
QX_COMPONENT(PolygonCollider2D) {
    PolygonCollider2D::Describe(r);
}

} // namespace qx
