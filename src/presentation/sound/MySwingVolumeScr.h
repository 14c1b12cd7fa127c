#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
} // namespace qx

// A volume swing on its object's player: up to `vol` over `speed` seconds, held, and back to the
// volume it had at creation over the last `speed` seconds of `time`.
class MySwingVolumeScr : public qx::Component {
public:
    static constexpr int IDLE = 0, RISING = 1, HOLDING = 2, FALLING = 3;

    int flag = IDLE;
    float time = 0;   // the whole swing, seconds
    float speed = 0;  // each ramp, seconds
    float vol = 1;
    float timer = 0;  // elapsed time in ramps
    float old_vol = 1;

    void Awake() override;
    void Update() override;
    void goSwing(float volume, float ramp, float total);

private:
    qx::Ref<qx::AudioSource> aus;
};
