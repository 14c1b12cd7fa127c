#pragma once
#include <memory>

#include "platform/Component.h"

namespace qx {
class AudioClip;
} // namespace qx

// A one-shot player for world objects: plays a clip and removes its object once it has ended.
class MyPlaySoundAndDestroyScr : public qx::Component {
public:
    // Plays whatever the switch says (callers ask it first); the object goes 0.3 s after the clip.
    void Play(const std::shared_ptr<qx::AudioClip>& clip);
    void TryDestroy();
};
