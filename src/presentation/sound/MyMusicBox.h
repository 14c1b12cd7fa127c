#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace qx {
class AudioClip;
class AudioSource;
} // namespace qx

// The scene's music: a main track (the player on this object) and an idle track (the player on
// its first child) played together. It follows the music switch, slows and softens while the game
// is paused, swaps or cross-fades the main track, and in challenge levels fades over to the idle
// track once the local hero has stood still for `waitTime` seconds, and back when it moves.
class MyMusicBox : public qx::Component {
public:
    static inline qx::Ref<MyMusicBox> instance;

    static constexpr int STATE_MAIN = 0, STATE_TO_IDLE = 1, STATE_BACK = 2;

    qx::Ref<qx::AudioSource> aus;
    qx::Ref<qx::AudioSource> ausStay;
    float speed = 0.002f;
    float waitTime = 60.f;
    float timer = 0;
    float oldVol = 1, oldVolStay = 1;  // remembered by Pause
    int state = STATE_MAIN;
    qx::Vector3 dPos;
    int mode = -1;  // -1 decided when first active; 0 idle cross-fade on; else off
    bool smoothStart = false;
    std::shared_ptr<qx::AudioClip> easterEggMusic;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Refresh();
    void ChangeVolume(float volume, float step);
    void ChangeVolume(float volume);
    void Play(float volume);
    void Stop();
    void Pause();
    void Resume();
    void RestartMusic();
    void ChangeMusic(qx::AudioSource* player);
    void ChangeMusicSmooth(qx::AudioSource* player);

private:
    void FadeStep(float mainGoal, float idleGoal);
    // Per physics step toward `goal`; a track faded out is stopped and set back to full volume.
    static qx::Routine FadeTrack(qx::Ref<qx::AudioSource> track, float goal, float step);
    bool heroSeen = false;
    qx::Vector3 lastHeroPos;
};
