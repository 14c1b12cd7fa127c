#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// A drifting fog piece: wanders in straight lines at constant speed inside a rectangle around its
// parent's origin, turns back with a random slant at an edge, and is drawn on a grid of `dx`.
class FogMoveScr : public qx::Component {
public:
    qx::Vector2 moveSquare; // half extents of the wander area
    float speed = 1.f;
    float dx = 0.0625f;
    qx::Vector3 mainPos;
    qx::Vector3 del; // velocity
    qx::Vector3 nextPos;
    float spd = 0.f;
    qx::Vector3 psevdoPos; // the unsnapped position

    void Awake() override;
    void Update() override;

private:
    // (x, y) at length `speed`; zero when too short to have a direction.
    qx::Vector3 Heading(float x, float y) const;
};
