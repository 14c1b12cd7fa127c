#pragma once
#include "platform/Component.h"

// Deactivates its object timer (+ up to random) seconds after each enable; a new enable starts
// a fresh full delay.
class MyDisableTimerScr : public qx::Component {
public:
    float timer = 6;
    float random = 0;

    void OnEnable() override;
    void Disable();
};
