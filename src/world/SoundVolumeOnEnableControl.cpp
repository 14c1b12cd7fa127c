/*
 * Sets the source's volume on each enable, so a changed sound setting is picked up at the next
 * one.
 */
#include "world/SoundVolumeOnEnableControl.h"

#include "foundation/MyConst.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"

QX_COMPONENT(SoundVolumeOnEnableControl) {}

void SoundVolumeOnEnableControl::OnEnable() {
    auto* aus = GetComponent<qx::AudioSource>();
    if (!aus) return;
    // A negative vol means not taken yet; reading it again later could store the muted 0 as the
    // source's own volume.
    if (vol < 0) vol = aus->volume;
    aus->volume = MyConst::isSound ? vol : 0.f;
}
