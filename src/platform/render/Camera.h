#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace qx {

// An orthographic camera. Screen coordinates are pixels from the bottom-left corner; viewport
// coordinates run 0..1 over the screen. The camera looks along its transform (position, z rotation).
class Camera final : public Component {
public:
    float orthographicSize = 5.f;  // half the view height in world units
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
    float depth = 0.f;             // cameras draw in increasing depth
    uint32_t cullingMask = 0xFFFFFFFFu;

    // The enabled camera tagged "MainCamera" (else the first enabled camera); null when none.
    static Camera* main();

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Half-extents of the view in world units.
    Vector2 HalfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;

    // Enabled cameras on active objects are listed with the render world, so drawing needs no search.
    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

private:
    bool listed = false;
};

} // namespace qx
