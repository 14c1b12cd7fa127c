#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// An authoring aid: lays copies of the first child out in a row, each drawn behind the one before.
class CreateInLineScr : public qx::Component {
public:
    int count = 1;
    qx::Vector3 delta;
    bool autoLayer = true;
    int firstLayer = 0;

    // Keeps the first child as the model, removes every other child and makes count - 1 copies
    // at delta, 2 x delta, ...
    void Create();
};
