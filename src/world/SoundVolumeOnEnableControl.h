#pragma once
#include "platform/Component.h"

// Mutes its object's audio source while sound effects are off, and gives it back its own volume
// when they are on.
class SoundVolumeOnEnableControl : public qx::Component {
public:
    float vol = -1; // the source's own volume, taken the first time

    void OnEnable() override;
};
