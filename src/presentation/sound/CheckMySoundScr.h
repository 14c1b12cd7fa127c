#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
} // namespace qx

// Mutes its object's player while sound effects are off, checked whenever it is enabled.
class CheckMySoundScr : public qx::Component {
public:
    float vol = 1;  // the player's volume at creation

    void Awake() override;
    void OnEnable() override;

private:
    qx::Ref<qx::AudioSource> aus;
};
