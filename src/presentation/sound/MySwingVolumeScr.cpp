/*
 * Swings a player's volume up, holds it and brings it back, as a small state machine started by
 * goSwing and advanced by Update. Time is counted in ramp lengths, so each ramp spans exactly 1 on
 * the timer.
 */
#include "presentation/sound/MySwingVolumeScr.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"

QX_COMPONENT(MySwingVolumeScr) {
    r.field("flag", &MySwingVolumeScr::flag)
        .field("time", &MySwingVolumeScr::time)
        .field("speed", &MySwingVolumeScr::speed)
        .field("vol", &MySwingVolumeScr::vol)
        .field("timer", &MySwingVolumeScr::timer)
        .field("old_vol", &MySwingVolumeScr::old_vol);
}

namespace {
// A ramp of no length would divide by zero: it takes one short moment instead.
constexpr float kShortestRamp = 1e-4f;
} // namespace

void MySwingVolumeScr::Awake() {
    aus = GetComponent<qx::AudioSource>();
    if (aus) old_vol = aus->volume;
}

// A call during a running swing restarts it, with the rise computed from the volume stored at
// creation, not the current one.
void MySwingVolumeScr::goSwing(float volume, float ramp, float total) {
    vol = volume;
    speed = ramp;
    time = total;
    timer = 0;
    flag = RISING;
}

void MySwingVolumeScr::Update() {
    if (flag == IDLE || !aus) return;
    const float ramp = std::max(speed, kShortestRamp);
    timer += qx::Time::deltaTime / ramp;
    // With a ramp of 0.5 s and a total of 2 s this is 3, so the fall begins at 1.5 s and ends at 2
    // s.
    const float fallAt = (time - ramp) / ramp;
    switch (flag) {
        case RISING: {
            float k = std::clamp(timer, 0.f, 1.f);
            // The goal is assigned directly at the end, so the equality test below cannot miss it
            // through rounding.
            aus->volume = k >= 1.f ? vol : old_vol + k * (vol - old_vol);
            if (aus->volume == vol) flag = HOLDING;
            break;
        }
        case HOLDING:
            if (timer >= fallAt) flag = FALLING;
            break;
        case FALLING: {
            float k = std::clamp(timer - fallAt, 0.f, 1.f);
            aus->volume = k >= 1.f ? old_vol : vol + (old_vol - vol) * k;
            if (aus->volume == old_vol) flag = IDLE;
            break;
        }
        default:
            flag = IDLE;
    }
}
