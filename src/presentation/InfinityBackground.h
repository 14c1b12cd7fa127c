#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// A repeating background that jumps by whole steps to stay under the camera, so a tiled picture
// always covers the view.
class InfinityBackground : public qx::Component {
public:
    qx::Vector2 delta; // the repeat step on x and y
    qx::Vector3 newPos;

    void Update() override;
};
