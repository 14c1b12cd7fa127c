#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Ref.h"

class PlayerGOscr;
namespace qx {
class IAudioTarget;
} // namespace qx

// The player's own nine sounds: 0 jump, 1 dash, 2 death, 3 revival, 4 hook stuck, 5 hook shot,
// 6 hook broken, 7 flying, 8 grave broken.
class PlayerSoundScr : public qx::Component {
public:
    static constexpr int SOUND_COUNT = 9;

    qx::Ref<qx::IAudioTarget> jumpSound;
    qx::Ref<qx::IAudioTarget> dashSound;
    qx::Ref<qx::IAudioTarget> dieSound;
    qx::Ref<qx::IAudioTarget> aliveSound;
    qx::Ref<qx::IAudioTarget> hookStuck;
    qx::Ref<qx::IAudioTarget> hookShot;
    qx::Ref<qx::IAudioTarget> hookBreak;
    qx::Ref<qx::IAudioTarget> flySound;
    qx::Ref<qx::IAudioTarget> graveBroken;
    qx::Ref<PlayerGOscr> pgs;

    void Awake() override;
    void playSound(int n, bool onlyInCamera);
    void StopSound(int n);
    // The player of sound n, or null (also for numbers outside the table).
    qx::IAudioTarget* At(int n) const;
};
