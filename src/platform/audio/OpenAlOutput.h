#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioWorld.h"

namespace qx {

// Plays an engine's audio model through OpenAL Soft. `Device` opens the system's playback device
// (ALSOFT_DRIVERS picks the driver; "null" is silent); `Loopback` mixes only when asked, into
// memory, so a test can listen to what the game would play.
class OpenAlOutput : public AudioOutput {
public:
    enum class Mode { Device, Loopback };
    static constexpr int LOOPBACK_FREQUENCY = 44100;

    OpenAlOutput(Engine& engine, Mode mode);
    ~OpenAlOutput() override;
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    // False when OpenAL could not open; the game then runs silent. Error() says why.
    bool ok() const;
    const std::string& Error() const;

    void Sync(const std::vector<AudioSource*>& sources) override;
    void Forget(const AudioSource* source) override;

    // Loopback only: mixes the next `frames` stereo frames (interleaved, -1..1; float output is
    // not dithered, so silence reads as 0).
    std::vector<float> Render(int frames);

    struct Impl;

    // ALSA writes every failed probe of a missing sound card to stderr by itself, several lines
    // before OpenAL gives up on it; this keeps them off (the game says once that it plays without
    // sound). Opening a device does it; false when the machine has no ALSA library.
    static bool QuietAlsa();

private:
    Engine& engine;
    std::unique_ptr<Impl> impl;
};

} // namespace qx
