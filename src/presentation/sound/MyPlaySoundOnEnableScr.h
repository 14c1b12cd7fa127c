#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
} // namespace qx

// On enabling, with sound on: plays bank sound `id` (when >= 0) and its own player from the
// start; with `once` only the first time.
class MyPlaySoundOnEnableScr : public qx::Component {
public:
    int id = -1;
    qx::Ref<qx::AudioSource> aus;
    bool once = false;
    bool flag = false;  // played once already

    void OnEnable() override;
};
