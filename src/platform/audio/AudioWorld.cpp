#include "platform/audio/AudioWorld.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"

namespace qx {

AudioWorld::AudioWorld(Engine& e) : engine(e) {
    engine.hooks.audio = [this](float seconds) { Advance(seconds); };
}

AudioWorld::~AudioWorld() {
    for (AudioSource* s : sources) s->world = nullptr;
    engine.hooks.audio = nullptr;
}

void AudioWorld::Add(AudioSource* s) {
    if (s->world == this) return;
    s->world = this;
    sources.push_back(s);
}

void AudioWorld::Remove(AudioSource* s) {
    if (s->world != this) return;
    s->world = nullptr;
    sources.erase(std::remove(sources.begin(), sources.end(), s), sources.end());
    if (output) output->Forget(s);
}

void AudioWorld::SetOutput(AudioOutput* o) { output = o; }

void AudioWorld::Advance(float seconds) {
    for (AudioSource* s : sources) s->Advance(seconds);
    if (output) output->Sync(sources);
}

} // namespace qx
