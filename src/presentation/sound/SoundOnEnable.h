#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
} // namespace qx

// Mutes its object's player at creation while its switch (sound effects, or music when `isSound`
// is off) is off.
class SoundOnEnable : public qx::Component {
public:
    bool isSound = true;
    float oldV = 1;  // the player's volume at creation

    void Awake() override;
    // Volume: the remembered one with the switch on, else 0.
    void CheckSound();

private:
    qx::Ref<qx::AudioSource> aus;
};
