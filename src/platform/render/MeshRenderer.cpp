/*
 * Appends a run-time mesh to a screen mesh, mapping positions to pixels and multiplying vertex
 * colours by the material's tint.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/Registry.h"

namespace qx {

// Meshes are made by code; content only places the renderer and its sorting.
QX_COMPONENT(MeshRenderer) {
    r.base<Renderer>();
}

std::shared_ptr<Texture2D> MeshRenderer::MainTexture() const {
    return sharedMaterial ? sharedMaterial->GetTexture("_MainTex") : nullptr;
}

void MeshRenderer::AppendGeometry(const Affine2& toScreen, Mesh& out) const {
    if (!mesh || mesh->triangles.empty()) return;
    const MeshData& m = *mesh;
    Color t = MaterialTint();
    const bool tinted = t != Color::white();
    // Taken before any vertex is added: with 4 vertices already in out, the mesh's index 0 becomes
    // 4.
    const int base = static_cast<int>(out.vertices.size());
    out.vertices.reserve(out.vertices.size() + m.vertices.size());
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        Vector2 s = toScreen.Apply({m.vertices[i].x, m.vertices[i].y});
        // The uv and colour lists may be shorter than the vertices: the rest get a default uv and
        // white.
        Vector2 uv = i < m.uv.size() ? m.uv[i] : Vector2{};
        Color32 c = i < m.colors.size() ? m.colors[i] : Color32{255, 255, 255, 255};
        if (tinted) {
            Color k = c.ToColor();
            c = Color32::From({k.r * t.r, k.g * t.g, k.b * t.b, k.a * t.a});
        }
        // v runs up in MeshData and down in out, so it is flipped.
        out.vertices.push_back({s.x, s.y, c, uv.x, 1.f - uv.y});
    }
    out.indices.reserve(out.indices.size() + m.triangles.size());
    for (int i : m.triangles) out.indices.push_back(base + i);
}

} // namespace qx
