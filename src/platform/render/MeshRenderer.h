#pragma once
#include <memory>

#include "platform/render/MeshData.h"
#include "platform/render/Renderer.h"

namespace qx {

// Draws a run-time mesh at its object's transform with its material's main texture ("_MainTex")
// and tint ("_Color") over the vertex colours: one draw for the whole mesh.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<MeshData> mesh;

    Kind kind() const override { return Kind::Mesh; }

    std::shared_ptr<Texture2D> MainTexture() const;
    // Adds the mesh's triangles, mapped by `toScreen` (object space to pixels).
    void AppendGeometry(const Affine2& toScreen, Mesh& out) const;
};

} // namespace qx
