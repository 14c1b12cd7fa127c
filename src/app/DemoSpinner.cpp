/*
 * Start sets off a repeating timer and a per-frame coroutine, while rotation follows the physics
 * step; the timer calls Blink by name, so the string in Start must stay equal to the registered
 * one.
 */
#include "app/DemoSpinner.h"

QX_COMPONENT(DemoSpinner) {
    r.field("degreesPerStep", &DemoSpinner::degreesPerStep)
        .field("blinkPeriod", &DemoSpinner::blinkPeriod)
        .field("blinker", &DemoSpinner::blinker)
        .method("Blink", &DemoSpinner::Blink);
}

void DemoSpinner::Start() {
    InvokeRepeating("Blink", blinkPeriod, blinkPeriod);
    StartCoroutine(CountFrames());
}

void DemoSpinner::FixedUpdate() { transform()->Rotate(degreesPerStep); }

void DemoSpinner::Blink() {
    ++blinks;
    // Blinks are counted even when no blinker is set.
    if (blinker) blinker->SetActive(!blinker->activeSelf());
}

qx::Routine DemoSpinner::CountFrames() {
    for (;;) {
        ++framesSeen;
        co_await qx::NextFrame{};
    }
}
