#pragma once
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/input/WorldPointer.h"
#include "world/AxisTileScr.h"

namespace qx {
class SpriteRenderer;
}

// A piece the player holds with a finger: while pressed, its shift tile moves toward the held point
// along the allowed axes, and the tile's movement area shows.
class FingerTileScr : public AxisTileScr, public qx::IWorldPointerHandler {
public:
    qx::Vector3 vec;
    qx::Vector3 mp;
    float dx = 0.5f; // kept for the templates
    bool pressed = false;
    qx::Ref<qx::SpriteRenderer> sr;
    qx::Color startColor;
    qx::Color pressColor{180 / 255.f, 224 / 255.f, 221 / 255.f, 1};

    void Awake() override;
    void FixedUpdate() override;
    void ReplaceConstantsWithExpressions() override;

    void OnWorldPointerDown(const qx::WorldPointerEvent& e) override;
    void OnWorldPointerDrag(const qx::WorldPointerEvent& e) override { screen = e.screenPosition; }
    void OnWorldPointerUp(const qx::WorldPointerEvent& e) override;

private:
    qx::Vector2 screen; // where the holding finger is now
};
