#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class SpriteRenderer;
class Transform;
} // namespace qx

// The editor's background grid: a tiled sprite of unit cells that follows the camera in whole cells,
// and doubles its cells once the view is wide enough that single cells would blur together.
class GridScr : public qx::Component {
public:
    static constexpr float COARSE_HALF_WIDTH = 29.f;

    qx::Ref<qx::Transform> camtr;
    float scale = 1;
    float dx = 0;
    bool lookForScale = false;

    void Awake() override;
    void Update() override;
    void SetScale(bool new_scale);
    void StartLookForSize(bool arg) { lookForScale = arg; }

private:
    qx::Ref<qx::SpriteRenderer> sr;
};
