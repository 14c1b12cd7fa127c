#pragma once
#include <vector>

#include "platform/Engine.h"

namespace qx {

class AudioSource;

// Where the model's sound goes: told every frame about every enabled source.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Sync(const std::vector<AudioSource*>& sources) = 0;
    virtual void Forget(const AudioSource* source) = 0;
};

// The engine's enabled audio sources. Each frame it moves their play positions on, then hands them
// to the output (none: silent, the model alone).
class AudioWorld : public EngineModule {
public:
    explicit AudioWorld(Engine& engine);
    ~AudioWorld() override;
    static AudioWorld* Of(Engine* engine) { return engine ? &engine->Module<AudioWorld>() : nullptr; }

    void Add(AudioSource* s);
    void Remove(AudioSource* s);
    const std::vector<AudioSource*>& Sources() const {
        Compact();
        return sources;
    }

    void SetOutput(AudioOutput* o);
    AudioOutput* Output() const { return output; }

    void Advance(float seconds);

private:
    void Compact() const;
    Engine& engine;
    // A removed source leaves a gap that closes when the list is next read: a world's teardown
    // removes thousands, and closing each gap at once shifted the list each time.
    mutable std::vector<AudioSource*> sources;
    mutable size_t holes = 0;
    mutable size_t firstLive = 0;  // every entry before it is a gap
    AudioOutput* output = nullptr;
};

} // namespace qx
