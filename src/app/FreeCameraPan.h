#pragma once
#include "platform/Component.h"

// Lets the arrow keys pan the camera it sits on, for looking over a map without a hero. It stops
// the play camera's following while it lives.
class FreeCameraPan : public qx::Component {
public:
    float speed = 12.f; // world units per second

    void Start() override;
    void LateUpdate() override;
};
