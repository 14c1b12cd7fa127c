#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// A camera zone of hand-built levels that puts the camera's bounds in place at once when the local
// player's hero enters.
class ChangeCameraMinMaxScr : public qx::Component {
public:
    qx::Vector2 maxXAndY;
    qx::Vector2 minXAndY;

    void Awake() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
};
