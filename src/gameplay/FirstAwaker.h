#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class CameraFollowScr;

// Wakes before everything else in a play scene, so that world objects reach the play camera's
// controller through it while they wake.
class FirstAwaker : public qx::Component {
public:
    static inline qx::Ref<FirstAwaker> instance;

    // The scene's play camera controller, or none.
    qx::Ref<CameraFollowScr> cameraFollowScr;

    void Awake() override;
    CameraFollowScr* GetCFS() const;
};
