#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// Lays the interface children of its object out in rows, in their sibling order, so that a new
// order of the children shows as a new order on screen (the picture puzzle shuffles its pictures).
class StoryGridLayout : public qx::Component {
public:
    int columns = 3;
    qx::Vector2 cellSize{100, 100};
    qx::Vector2 spacing{10, 10};

    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
    void Arrange();
};
