#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

// A fog layer that moves against the camera and wraps, so it stays near its parent.
class FogParalaxScr : public qx::Component {
public:
    float paralax = 1.f;
    qx::Vector2 delta;           // wrap period
    qx::Vector2 jumpDV{20, 15};  // the layer stays within these of its parent
    float addX = 0.f, addY = 0.f;
    qx::Vector3 vec;
    qx::Vector3 startPos;
    qx::Ref<qx::Transform> target;

    void Awake() override;
    void Update() override;
};
