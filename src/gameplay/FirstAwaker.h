#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

// Wakes before everything else in a play scene, so that world objects reach the play camera's
// controller through it while they wake.
class FirstAwaker : public qx::Component {
public:
    static inline qx::Ref<FirstAwaker> instance;

    // The scene's play camera controller (a CameraFollowScr), or none.
    qx::Ref<qx::Component> cameraFollowScr;

    void Awake() override;
    qx::Component* GetCFS() const { return cameraFollowScr.get(); }
};
