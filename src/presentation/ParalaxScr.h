#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

// A parallax layer: moves by a share of the camera's travel since it was first active. A layer
// with 100 moves with the camera (it looks infinitely far); one with 0 stays in place in the world.
class ParalaxScr : public qx::Component {
public:
    bool camInZeroAtStart = false;
    float multip = 1.f; // a percentage in content, a fraction once created
    qx::Ref<qx::Transform> camTr;
    qx::Vector3 startPos;
    qx::Vector3 startCameraPos;
    qx::Vector3 delta;
    bool freezX = false;
    bool freezY = false;
    bool fromZero = true;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void Init();
    // Scene editing: places the layer so that it looks right with the camera on the first checkpoint.
    void SetPosHere();
};
