/*
 * Turns a list of points into a strip of triangles. The points are brought into world space, each
 * is pushed out to a left and a right edge point, and neighbouring pairs of edge points are joined
 * by two triangles. Distance along the line drives both width and colour.
 */
#include "platform/render/LineRenderer.h"

#include "platform/Registry.h"

namespace qx {

QX_COMPONENT(LineRenderer) {
    r.base<Renderer>()
        .field("positions", &LineRenderer::positions)
        .field("startWidth", &LineRenderer::startWidth)
        .field("endWidth", &LineRenderer::endWidth)
        .field("widthMultiplier", &LineRenderer::widthMultiplier)
        .field("startColor", &LineRenderer::startColor)
        .field("endColor", &LineRenderer::endColor)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("loop", &LineRenderer::loop);
}

void LineRenderer::SetPosition(int i, Vector3 p) {
    if (i >= 0 && i < positionCount()) positions[static_cast<size_t>(i)] = p;
}

Vector3 LineRenderer::GetPosition(int i) const {
    return i >= 0 && i < positionCount() ? positions[static_cast<size_t>(i)] : Vector3{};
}

void LineRenderer::AppendGeometry(const Affine2& worldToScreen, Mesh& mesh) const {
    std::vector<Vector2> pts;
    const Affine2& local = transform()->World();
    for (auto& p : positions) pts.push_back(useWorldSpace ? Vector2(p) : local.Apply(p));
    // Two points are not closed, since that would only retrace their one segment.
    if (loop && pts.size() > 2) pts.push_back(pts.front());
    if (pts.size() < 2) return;
    // Length along the line, for blending width and colour.
    std::vector<float> along(pts.size(), 0.f);
    for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Vector2::Distance(pts[i - 1], pts[i]);
    // When all points coincide the length is 0, and 1 stands in to avoid dividing by zero.
    float total = along.back() > 0 ? along.back() : 1.f;
    Color mt = MaterialTint();
    auto colorAt = [&](float t) {
        Color c = Color::Lerp(startColor, endColor, t);
        return Color32::From({c.r * mt.r, c.g * mt.g, c.b * mt.b, c.a * mt.a});
    };
    auto halfAt = [&](float t) { return Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier * 0.5f; };
    // Each point is pushed out along the mean of its segments' normals.
    std::vector<Vector2> left, right;
    for (size_t i = 0; i < pts.size(); ++i) {
        Vector2 dirIn = i > 0 ? (pts[i] - pts[i - 1]).normalized() : Vector2{};
        Vector2 dirOut = i + 1 < pts.size() ? (pts[i + 1] - pts[i]).normalized() : Vector2{};
        Vector2 d = (dirIn + dirOut).normalized();
        // Opposite directions cancel where the line doubles back, so the outgoing one is used
        // alone; the incoming one serves where there is no outgoing one.
        if (d == Vector2{}) d = dirOut == Vector2{} ? dirIn : dirOut;
        Vector2 n{-d.y, d.x};
        // For points 3 and then 1 units apart, the middle one is at 3 / 4 = 0.75, so widths 0.1 to
        // 0.5 give 0.4, and a half of 0.2 when the multiplier is 1.
        float h = halfAt(along[i] / total);
        left.push_back(worldToScreen.Apply(pts[i] + n * h));
        right.push_back(worldToScreen.Apply(pts[i] - n * h));
    }
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Color32 c0 = colorAt(along[i] / total), c1 = colorAt(along[i + 1] / total);
        Vertex a{left[i].x, left[i].y, c0, 0, 0}, b{right[i].x, right[i].y, c0, 0, 1};
        Vertex c{right[i + 1].x, right[i + 1].y, c1, 1, 1}, d{left[i + 1].x, left[i + 1].y, c1, 1, 0};
        mesh.AddTriangle(a, b, c);
        mesh.AddTriangle(a, c, d);
    }
}

} // namespace qx
