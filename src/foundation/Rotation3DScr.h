#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// A constant spin: `speed` degrees added to the local angles every frame (per frame, not per second).
class Rotation3DScr : public qx::Component {
public:
    qx::Vector3 speed;
    void Update() override;
};
