/*
 * Awake stores the player's volume, and each enabling restores that value or sets 0, depending on
 * the sound switch at that moment.
 */
#include "presentation/sound/CheckMySoundScr.h"

#include "foundation/MyConst.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"

QX_COMPONENT(CheckMySoundScr) {
    r.field("vol", &CheckMySoundScr::vol);
}

void CheckMySoundScr::Awake() {
    aus = GetComponent<qx::AudioSource>();
    if (aus) vol = aus->volume;
}

void CheckMySoundScr::OnEnable() {
    if (aus) aus->volume = MyConst::isSound ? vol : 0.f;
}
