// The checks between our shapes and poses and Box2D: every value it receives is finite and within the
// limits, and every polygon is one it can take without asserting.
#include <cmath>

#include "platform/physics/PhysicsWorldImpl.h"

namespace qx::detail {

namespace {
// Box2D welds corners closer than half its linear slop; ours weld a little wider so it never has to.
constexpr float kWeld = 0.003f;
// Below this area Box2D's centroid asserts (it wants more than float epsilon).
constexpr float kMinArea = 1e-5f;
} // namespace

bool SafePose(const Transform* t, b2Vec2& position, float& angle) {
    const Affine2& w = t->World();
    float degrees = t->eulerAngles().z;
    position = Bounded(b2Vec2(w.tx, w.ty), kMaxCoordinate);
    angle = SafeAngle(degrees * Mathf::Deg2Rad);
    return position.x == w.tx && position.y == w.ty && std::isfinite(degrees);
}

ShapeFit MakePolygon(const ShapePiece& piece, const Affine2& m, b2PolygonShape& out, float limit) {
    bool clamped = false;
    std::vector<Vector2> pts;
    pts.reserve(piece.points.size());
    for (Vector2 p : piece.points) {
        Vector2 q = m.Apply(p);
        if (!Finite(q)) return ShapeFit::Refused;
        Vector2 c = Bounded(q, limit);
        clamped = clamped || c.x != q.x || c.y != q.y;
        bool unique = true;
        for (const Vector2& k : pts)
            if ((c - k).sqrMagnitude() < kWeld * kWeld) unique = false;
        if (unique) pts.push_back(c);
    }
    if (pts.size() < 3) return ShapeFit::Refused;
    std::vector<Vector2> hull = ConvexHull(std::move(pts));
    if (hull.size() < 3 || hull.size() > b2_maxPolygonVertices) return ShapeFit::Refused;
    // Area as Box2D sums it: triangles fanned from the first corner.
    float area = 0;
    for (size_t i = 1; i + 1 < hull.size(); ++i) {
        Vector2 e1 = hull[i] - hull[0], e2 = hull[i + 1] - hull[0];
        area += 0.5f * (e1.x * e2.y - e1.y * e2.x);
    }
    if (!(area > kMinArea)) return ShapeFit::Refused;
    b2Vec2 corners[b2_maxPolygonVertices];
    for (size_t i = 0; i < hull.size(); ++i)
        corners[i] = B2(hull[i]);
    out.Set(corners, static_cast<int32>(hull.size()));
    return clamped ? ShapeFit::Clamped : ShapeFit::Fits;
}

ShapeFit MakeCircle(const ShapePiece& piece, const Affine2& m, b2CircleShape& out, float limit) {
    float scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    Vector2 center = m.Apply(piece.center);
    float radius = piece.radius * scale;
    if (!Finite(center) || !std::isfinite(radius) || std::fabs(center.x) > limit ||
        std::fabs(center.y) > limit)
        return ShapeFit::Refused;
    if (!(radius > kMinExtent)) return ShapeFit::Refused;
    out.m_p = B2(center);
    out.m_radius = std::min(radius, limit);
    return radius > limit ? ShapeFit::Clamped : ShapeFit::Fits;
}

} // namespace qx::detail
