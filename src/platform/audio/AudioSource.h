#pragma once
#include <cstdint>
#include <memory>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"

namespace qx {

class AudioWorld;

// A player of one clip. The model is what tests read: the engine moves the play position on by the
// unscaled frame time x pitch, so sound goes on while the game is paused; an output (OpenAL Soft)
// plays what the model says.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.f;  // 0..1; the output clamps what content or ramps write
    float pitch = 1.f;   // playback rate; 0 holds the position
    bool loop = false;
    bool playOnAwake = false;  // plays whenever the component becomes enabled

    ~AudioSource() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // From the start, or on from a position set while stopped; a paused source goes on where it
    // stood. Does nothing without a clip or while the component is not active and enabled.
    void Play();
    // Back to the start, silent.
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing; }
    // How many times Play has started a clip (a paused one going on does not count).
    int PlayCount() const { return plays; }
    bool isPaused() const { return paused; }

    // Play position in seconds, within the clip.
    float time() const { return position; }
    void SetTime(float seconds);

    // Moves the play position on; the engine calls it once per frame.
    void Advance(float seconds);
    // Changes whenever the output must (re)start the clip at `time()`: a play or a new position.
    uint32_t StartSerial() const { return startSerial; }
    const AudioClip* PlayingClip() const { return playingClip.get(); }

private:
    friend class AudioWorld;
    std::shared_ptr<AudioClip> playingClip;  // what Play started; another clip in `clip` stops it
    // With what OnDisable stops: leaving the world then touches no other line.
    AudioWorld* world = nullptr;
    float position = 0.f;
    bool playing = false;
    bool paused = false;
    bool justStarted = false;
    uint32_t startSerial = 0;
    int plays = 0;
};

} // namespace qx
