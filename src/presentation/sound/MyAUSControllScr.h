#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
} // namespace qx

// A volume programme for a music player: step by step the volume moves toward `volume[id]` by
// `speed[id]` per frame (one speed serves every step when only one is given). It runs while `flag`
// is set and `type` is 0; with music off the player stays at volume 0.
class MyAUSControllScr : public qx::Component {
public:
    bool flag = false;
    bool onEnable = false;  // start the programme whenever the object is switched on
    bool disableOnEnd = false;
    int type = 0;
    std::vector<float> volume;
    std::vector<float> speed;
    int id = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    qx::Ref<qx::AudioSource> aus;
};
