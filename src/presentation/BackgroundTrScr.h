#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

// A background that follows the camera in steps of 2 world units (switched off at low quality).
class BackgroundTrScr : public qx::Component {
public:
    qx::Ref<qx::Transform> target;
    qx::Vector3 vec;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
};
