/*
 * Holds the play state of one clip, with position as the clock that Advance moves on. Play, Stop,
 * Pause and UnPause touch this state alone; an output learns that it must restart from a changed
 * startSerial. Enabling joins the engine's AudioWorld, disabling stops the sound and leaves it.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioWorld.h"

namespace qx {

QX_COMPONENT(AudioSource) {
    r.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake);
}

AudioSource::~AudioSource() {
    // The world keeps raw pointers, so a source that is still listed has to leave before it dies.
    if (world) world->Remove(this);
}

void AudioSource::Awake() {}

void AudioSource::OnEnable() {
    if (Engine* e = gameObject()->engine()) e->Module<AudioWorld>().Add(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (world) world->Remove(this);
}

void AudioSource::Play() {
    if (!clip || !isActiveAndEnabled()) return;
    if (paused && playingClip == clip) {
        UnPause();
        return;
    }
    // A position set while stopped is kept, unless it lies at or past the end of the present clip.
    if (playing || position >= clip->length()) position = 0.f;
    playingClip = clip;
    playing = true;
    paused = false;
    justStarted = true;
    ++startSerial;
    ++plays;
}

void AudioSource::Stop() {
    playing = paused = false;
    position = 0.f;
}

void AudioSource::Pause() {
    if (!playing) return;
    playing = false;
    paused = true;
}

void AudioSource::UnPause() {
    if (!paused) return;
    paused = false;
    playing = true;
}

void AudioSource::SetTime(float seconds) {
    float len = clip ? clip->length() : 0.f;
    // nextafter keeps the position strictly below the length, since Advance takes position >=
    // length for the end. NaN and infinity go to 0.
    position = (std::isfinite(seconds) && len > 0.f) ? std::clamp(seconds, 0.f, std::nextafter(len, 0.f)) : 0.f;
    if (playing) ++startSerial;
}

void AudioSource::Advance(float seconds) {
    if (!playing) return;
    if (clip != playingClip) {
        // Another clip was put in while this one played: like a fresh source, silent until played.
        Stop();
        playingClip.reset();
        return;
    }
    // The output starts it at this frame's end: nothing of it has been heard yet.
    if (justStarted) {
        justStarted = false;
        return;
    }
    const float len = clip->length();
    position += seconds * std::max(pitch, 0.f);
    if (position < len) return;
    if (loop && len > 0.f) {
        // Keeps the overshoot, so loops stay in time: 1.25 s in a 1 s clip goes on at 0.25 s.
        position = std::fmod(position, len);
    } else {
        Stop();
    }
}

} // namespace qx
