#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
} // namespace qx

// Fades its object's player from the volume it had at creation to `needVolume` over `time`
// seconds, then switches the object off. With sound off the object goes off at once.
class MyVolumeScr : public qx::Component {
public:
    float time = 1;
    float needVolume = 0;
    float startVolume = 0;
    float timer = 0;

    void Awake() override;
    void Update() override;

private:
    qx::Ref<qx::AudioSource> aus;
};
