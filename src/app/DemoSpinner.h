#pragma once
#include "platform/Engine.h"

// The demo scene's one behaviour: turns every physics step, blinks a child on a timer and counts
// frames in a routine, so a headless run shows the engine's clocks at work.
class DemoSpinner : public qx::Component {
public:
    float degreesPerStep = 2.f;
    float blinkPeriod = 0.5f;
    qx::Ref<qx::GameObject> blinker;
    int blinks = 0;
    int framesSeen = 0;

    void Start() override;
    void FixedUpdate() override;
    void Blink();

private:
    qx::Routine CountFrames();
};
