#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Texture2D.h"

namespace qx {

enum class IndexFormat { UInt16, UInt32 };

// A mesh made at run time: parallel lists of positions (object space), texture coordinates (v up)
// and vertex colours, and triangles as index triples. A 16-bit mesh holds at most 65,535 vertices.
class MeshData {
public:
    std::string name;
    IndexFormat indexFormat = IndexFormat::UInt16;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color32> colors;
    std::vector<int> triangles;
    std::vector<Vector3> normals;
    Rect bounds; // x and y extent of the vertices, after RecalculateBounds

    static constexpr size_t kMaxVertices16 = 65535;

    // False (and nothing kept) when an index points past the vertices, or a 16-bit mesh has more
    // vertices than 16 bits can name.
    bool SetTriangles(std::vector<int> indices);
    void RecalculateBounds();
    // A flat mesh faces the camera: every normal is (0, 0, -1).
    void RecalculateNormals() { normals.assign(vertices.size(), {0, 0, -1}); }
    void Clear();
};

} // namespace qx
