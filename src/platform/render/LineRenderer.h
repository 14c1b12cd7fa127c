#pragma once
#include <vector>

#include "platform/render/Renderer.h"

namespace qx {

// A strip through points, its width and colour blended from start to end along its length.
class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    float startWidth = 0.1f, endWidth = 0.1f, widthMultiplier = 1.f;
    Color startColor = Color::white(), endColor = Color::white();
    bool useWorldSpace = true;  // else the points move with the object
    bool loop = false;

    Kind kind() const override { return Kind::Line; }

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int n) { positions.resize(static_cast<size_t>(std::max(0, n))); }
    void SetPosition(int i, Vector3 p);
    Vector3 GetPosition(int i) const;
    void SetPositions(const std::vector<Vector3>& p) { positions = p; }

    // Adds the strip's triangles, world space mapped by `worldToScreen`.
    void AppendGeometry(const Affine2& worldToScreen, Mesh& mesh) const;
};

} // namespace qx
