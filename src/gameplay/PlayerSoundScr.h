#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Ref.h"

class PlayerGOscr;
namespace qx {
class AudioSource;
} // namespace qx

// The player's own nine sounds: 0 jump, 1 dash, 2 death, 3 revival, 4 hook stuck, 5 hook shot,
// 6 hook broken, 7 flying, 8 grave broken.
class PlayerSoundScr : public qx::Component {
public:
    static constexpr int SOUND_COUNT = 9;

    qx::Ref<qx::AudioSource> jumpSound;
    qx::Ref<qx::AudioSource> dashSound;
    qx::Ref<qx::AudioSource> dieSound;
    qx::Ref<qx::AudioSource> aliveSound;
    qx::Ref<qx::AudioSource> hookStuck;
    qx::Ref<qx::AudioSource> hookShot;
    qx::Ref<qx::AudioSource> hookBreak;
    qx::Ref<qx::AudioSource> flySound;
    qx::Ref<qx::AudioSource> graveBroken;
    qx::Ref<PlayerGOscr> pgs;

    void Awake() override;
    void playSound(int n, bool onlyInCamera);
    void StopSound(int n);
    // The player of sound n, or null (also for numbers outside the table).
    qx::AudioSource* At(int n) const;
};
