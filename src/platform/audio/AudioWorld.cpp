/*
 * Lists the enabled sources and is driven by the engine's audio hook. Advance moves each source on
 * before it passes the list to the output, so the output sees this frame's positions. Remove only
 * nulls an entry, and Compact closes the gaps before the list is walked.
 */
#include "platform/audio/AudioWorld.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"

namespace qx {

AudioWorld::AudioWorld(Engine& e) : engine(e) {
    engine.hooks.audio = [this](float seconds) { Advance(seconds); };
}

AudioWorld::~AudioWorld() {
    // A source can outlive the world; with its back pointer cleared it will not call Remove on a
    // dead object.
    for (AudioSource* s : sources)
        if (s) s->world = nullptr;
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
    // Sources mostly leave in the order they came: the search starts past the gaps at the front.
    auto at = std::find(sources.begin() + static_cast<std::ptrdiff_t>(firstLive), sources.end(), s);
    if (at != sources.end()) {
        *at = nullptr;
        ++holes;
        while (firstLive < sources.size() && !sources[firstLive]) ++firstLive;
    }
    if (output) output->Forget(s);
}

void AudioWorld::Compact() const {
    if (holes == 0) return;
    std::erase(sources, nullptr);
    holes = 0;
    firstLive = 0;
}

void AudioWorld::SetOutput(AudioOutput* o) { output = o; }

void AudioWorld::Advance(float seconds) {
    Compact();
    for (AudioSource* s : sources) s->Advance(seconds);
    if (output) output->Sync(sources);
}

} // namespace qx
