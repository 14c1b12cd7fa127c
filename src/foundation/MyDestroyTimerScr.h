#pragma once
#include "platform/Component.h"

// Destroys its object after a time: timer seconds after creation (when above 0), or on act.
class MyDestroyTimerScr : public qx::Component {
public:
    float timer = 0;

    void Awake() override;
    void act(float time);
    void dest();
};
