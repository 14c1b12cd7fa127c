#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
}

// Plays one of its audio sources by index, from animation and interface events, when sound is on.
class MyPlaySound : public qx::Component {
public:
    std::vector<qx::Ref<qx::AudioSource>> audioSources;
    void PlaySound(int id);
};
