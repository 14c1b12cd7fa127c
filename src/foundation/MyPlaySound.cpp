/*
 * Looks up an audio source by index and plays it; sound switched off, an id outside the list or an
 * empty slot makes the call do nothing.
 */
#include "foundation/MyPlaySound.h"

#include "foundation/MyConst.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"

QX_COMPONENT(MyPlaySound) {
    r.field("audioSources", &MyPlaySound::audioSources).method("PlaySound", &MyPlaySound::PlaySound);
}

void MyPlaySound::PlaySound(int id) {
    if (!MyConst::isSound || id < 0 || static_cast<size_t>(id) >= audioSources.size()) return;
    if (auto* s = audioSources[static_cast<size_t>(id)].get()) s->Play();
}
