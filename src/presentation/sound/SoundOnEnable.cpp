/*
 * Mutes by volume, not by stopping, so calling CheckSound again after a switch changes brings the
 * player back at its remembered volume.
 */
#include "presentation/sound/SoundOnEnable.h"

#include "foundation/MyConst.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"

QX_COMPONENT(SoundOnEnable) {
    r.field("isSound", &SoundOnEnable::isSound).field("oldV", &SoundOnEnable::oldV).method("CheckSound", &SoundOnEnable::CheckSound);
}

void SoundOnEnable::Awake() {
    aus = GetComponent<qx::AudioSource>();
    // Must come before CheckSound, which may set the volume to 0.
    if (aus) oldV = aus->volume;
    CheckSound();
}

void SoundOnEnable::CheckSound() {
    if (!aus) return;
    const bool on = isSound ? MyConst::isSound : MyConst::isMusic;
    aus->volume = on ? oldV : 0.f;
}
