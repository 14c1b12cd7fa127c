/*
 * Checks a mesh's triangles against its vertices and measures its flat extent.
 */
#include "platform/render/MeshData.h"

#include <algorithm>

namespace qx {

// The vertices must be in place first. All checks come before the move, so a refused list, such as
// {0, 1, 4} on four vertices or one whose length is not a multiple of three, leaves the old
// triangles standing.
bool MeshData::SetTriangles(std::vector<int> indices) {
    if (indexFormat == IndexFormat::UInt16 && vertices.size() > kMaxVertices16) return false;
    const int n = static_cast<int>(vertices.size());
    if (indices.size() % 3 != 0) return false;
    for (int i : indices)
        if (i < 0 || i >= n) return false;
    triangles = std::move(indices);
    return true;
}

void MeshData::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    float x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
    for (const Vector3& v : vertices) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    bounds = {x0, y0, x1 - x0, y1 - y0};
}

void MeshData::Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    normals.clear();
    bounds = {};
}

} // namespace qx
