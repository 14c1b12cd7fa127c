#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// A drifting cloud: moves at a constant speed and, when it leaves its bounds along its one axis of
// motion, comes back in at the other side with a random jitter across.
class MyCloudMove : public qx::Component {
public:
    qx::Vector2 speed;
    qx::Vector2 deltaSdvig;
    qx::Vector2 minXandY;
    qx::Vector2 maxXandY;
    qx::Vector3 pos;
    qx::Vector3 spd;
    qx::Vector3 startPos;

    void Awake() override;
    void Update() override;
    void SdvigX();
    void SdvigY();
};
