#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// Swings its object to and fro about the view axis: the turn reverses once it has gone past the
// amplitude on either side.
class Story18RotateTiles : public qx::Component {
public:
    qx::Vector3 vec;      // current angles
    float speed = 30;     // degrees a second, signed
    float maxDist = 30;   // amplitude in degrees
    float allDist = 0;    // turned so far

    void Awake() override;
    void Update() override;
};
