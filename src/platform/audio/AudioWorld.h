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
    const std::vector<AudioSource*>& Sources() const { return sources; }

    void SetOutput(AudioOutput* o);
    AudioOutput* Output() const { return output; }

    void Advance(float seconds);

private:
    Engine& engine;
    std::vector<AudioSource*> sources;
    AudioOutput* output = nullptr;
};

} // namespace qx
