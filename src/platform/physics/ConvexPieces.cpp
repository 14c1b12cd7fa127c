/*
 * Splits a closed outline into convex polygons with a limited number of corners. ConvexPieces
 * cleans the outline first; a convex result is cut into a fan if it is too large, while a concave
 * one is ear-clipped into triangles that Merge joins again. Outlines that are too long, enclose no
 * net area or cannot be clipped are replaced by their convex hull. The turn tests rely on
 * counter-clockwise order, which Clean sets up for outlines with area and ConvexHull produces
 * itself.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/Collider2D.h"

namespace qx {

namespace {
using Path = std::vector<Vector2>;

// Twice the signed area of the triangle o, a, b: positive for a left turn, negative for a right
// turn, zero on a line. For (0, 0), (1, 0), (1, 1) it is 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counter-clockwise paths; the modulo closes the path from the last
// corner to the first.
float SignedArea(const Path& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Drops repeated and collinear corners; the result is counter-clockwise or empty.
Path Clean(const Path& in) {
    Path p;
    for (const Vector2& v : in)
        if (p.empty() || (v - p.back()).sqrMagnitude() > 1e-8f) p.push_back(v);
    // An outline that ends on its starting point would otherwise keep a zero-length closing edge.
    while (p.size() > 1 && (p.front() - p.back()).sqrMagnitude() <= 1e-8f)
        p.pop_back();
    if (p.size() < 3) return {};
    if (std::fabs(SignedArea(p)) < 1e-6f) return p; // no area as a path: only its hull can help
    // Later steps read a positive cross product as a convex corner, so clockwise outlines are
    // turned round here.
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    bool removed = true;
    // Removing a corner gives its neighbours a new neighbour, so the scan starts over until a full
    // pass removes nothing. In (0, 0), (1, 0), (2, 0), (2, 2) the corner (1, 0) goes.
    while (removed && p.size() >= 3) {
        removed = false;
        for (size_t i = 0; i < p.size(); ++i) {
            const Vector2& a = p[(i + p.size() - 1) % p.size()];
            const Vector2& c = p[(i + 1) % p.size()];
            if (std::fabs(Cross(a, p[i], c)) < 1e-7f) {
                p.erase(p.begin() + static_cast<long>(i));
                removed = true;
                break;
            }
        }
    }
    return p.size() >= 3 ? p : Path{};
}

bool IsConvex(const Path& p) {
    for (size_t i = 0, n = p.size(); i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < -1e-7f) return false;
    return true;
}

} // namespace

std::vector<Vector2> ConvexHull(std::vector<Vector2> pts) {
    // Monotone chain: with the points sorted by x and then y, one sweep builds the lower side and
    // a sweep back builds the upper.
    std::sort(pts.begin(), pts.end(),
              [](Vector2 a, Vector2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    if (pts.size() < 3) return {};
    Path h(pts.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        // Popping on zero as well as on right turns is what drops collinear and repeated points.
        while (k >= 2 && Cross(h[k - 2], h[k - 1], pts[i]) <= 0)
            --k;
        h[k++] = pts[i];
    }
    // The limit t keeps the way back from popping corners of the finished lower side.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0)
            --k;
        h[k++] = pts[i - 1];
    }
    // The way back ends on the starting point again, so that last entry is cut. Points on one line
    // leave two corners, which the callers reject by size.
    h.resize(k - 1);
    return h;
}

namespace {

// A convex polygon with too many corners becomes a fan of smaller convex ones.
void SplitConvex(const Path& p, size_t maxVertices, std::vector<Path>& out) {
    if (p.size() <= maxVertices) {
        out.push_back(p);
        return;
    }
    // Each piece starts at corner 0 and begins with the last corner of the piece before, hence the
    // step of maxVertices - 2. Ten corners with a limit of 8 give 0 to 7, then 0, 7, 8, 9.
    for (size_t start = 1; start + 1 < p.size(); start += maxVertices - 2) {
        Path piece{p[0]};
        for (size_t i = start; i < p.size() && piece.size() < maxVertices; ++i)
            piece.push_back(p[i]);
        if (piece.size() >= 3) out.push_back(std::move(piece));
    }
}

// Expects a counter-clockwise triangle; points on its border count as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping over indices; false when the path crosses itself.
bool Triangulate(const Path& p, std::vector<std::vector<int>>& tris) {
    std::vector<int> idx(p.size());
    for (size_t i = 0; i < p.size(); ++i)
        idx[i] = static_cast<int>(i);
    size_t guard = 0;
    while (idx.size() > 3) {
        bool found = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            int a = idx[(i + idx.size() - 1) % idx.size()], b = idx[i], c = idx[(i + 1) % idx.size()];
            // A reflex or flat corner cannot be an ear.
            if (Cross(p[a], p[b], p[c]) <= 1e-9f) continue;
            // Clipping is allowed only if no other remaining corner lies in the triangle, or the
            // cut would run across the outline.
            bool empty = true;
            for (int j : idx)
                if (j != a && j != b && j != c && InTriangle(p[j], p[a], p[b], p[c])) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            tris.push_back({a, b, c});
            idx.erase(idx.begin() + static_cast<long>(i));
            found = true;
            break;
        }
        // A round without an ear ends the attempt, and the caller then ignores the partial
        // triangles. Each successful round removes one corner, so the guard is just a backstop.
        if (!found || ++guard > p.size() * 2) return false;
    }
    tris.push_back(idx);
    return true;
}

bool ConvexIndices(const Path& p, const std::vector<int>& poly) {
    for (size_t i = 0, n = poly.size(); i < n; ++i)
        if (Cross(p[poly[i]], p[poly[(i + 1) % n]], p[poly[(i + 2) % n]]) < -1e-7f) return false;
    return true;
}

// Joins neighbouring triangles while the union stays convex and small enough.
void Merge(const Path& p, std::vector<std::vector<int>>& polys, size_t maxVertices) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < polys.size() && !merged; ++i)
            for (size_t j = i + 1; j < polys.size() && !merged; ++j) {
                auto& A = polys[i];
                auto& B = polys[j];
                // The union counts the two corners of the shared edge once: two triangles give 3 +
                // 3 - 2 = 4.
                if (A.size() + B.size() - 2 > maxVertices) continue;
                for (size_t ai = 0; ai < A.size() && !merged; ++ai) {
                    // Both polygons run counter-clockwise, so a shared edge u to v in A appears as
                    // v to u in B.
                    int u = A[ai], v = A[(ai + 1) % A.size()];
                    for (size_t bi = 0; bi < B.size(); ++bi) {
                        if (B[bi] != v || B[(bi + 1) % B.size()] != u) continue;
                        std::vector<int> m;
                        // With A = 0, 1, 2 and B = 0, 2, 3 the shared edge is u = 2, v = 0; A
                        // contributes 0, 1, 2 and B adds 3.
                        for (size_t k = 0; k < A.size(); ++k) {
                            m.push_back(A[(ai + 1 + k) % A.size()]);
                            if (A[(ai + 1 + k) % A.size()] == u) break;
                        }
                        // m runs v .. u along A; continue along B from after u back to before v.
                        for (size_t k = 2; k < B.size(); ++k)
                            m.push_back(B[(bi + k) % B.size()]);
                        if (ConvexIndices(p, m)) {
                            A = std::move(m);
                            // Since j is greater than i, A keeps its place, but B no longer refers
                            // to the merged polygon. The flag ends all the loops and the search
                            // restarts with fresh references.
                            polys.erase(polys.begin() + static_cast<long>(j));
                            merged = true;
                        }
                        break;
                    }
                }
            }
    }
}
} // namespace

std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& path, size_t maxVertices) {
    // The fan in SplitConvex advances by maxVertices - 2, so a limit below 3 would never move it
    // forward.
    maxVertices = std::max<size_t>(3, maxVertices);
    std::vector<Path> out;
    // A single infinite or NaN coordinate makes the whole path yield no pieces, because the
    // comparisons below have no meaning for it.
    for (const Vector2& v : path)
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return out;
    // Ear clipping and merging grow with the cube of the corners; a path longer than any drawn
    // shape keeps only its hull.
    constexpr size_t kMaxClippedCorners = 256;
    if (path.size() > kMaxClippedCorners) {
        Path h = ConvexHull(path);
        if (h.size() >= 3 && SignedArea(h) > 1e-6f) SplitConvex(h, maxVertices, out);
        return out;
    }
    Path p = Clean(path);
    if (p.empty()) return out;
    // Opposite lobes can cancel out: (0, 0), (1, 1), (1, 0), (0, 1) crosses itself with area 0,
    // and its hull is the unit square.
    if (std::fabs(SignedArea(p)) < 1e-6f) {
        Path h = ConvexHull(p);
        if (h.size() >= 3 && SignedArea(h) > 1e-6f) SplitConvex(h, maxVertices, out);
        return out;
    }
    if (IsConvex(p)) {
        SplitConvex(p, maxVertices, out);
        return out;
    }
    std::vector<std::vector<int>> tris;
    if (!Triangulate(p, tris)) {
        Path h = ConvexHull(p);
        if (h.size() >= 3) SplitConvex(h, maxVertices, out);
        return out;
    }
    Merge(p, tris, maxVertices);
    for (auto& t : tris) {
        Path piece;
        for (int i : t)
            piece.push_back(p[static_cast<size_t>(i)]);
        // Slivers with next to no area are left out of the result.
        if (std::fabs(SignedArea(piece)) > 1e-7f) out.push_back(std::move(piece));
    }
    return out;
}

} // namespace qx
