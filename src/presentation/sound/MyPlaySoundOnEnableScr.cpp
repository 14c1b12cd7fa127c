/*
 * Plays up to two sounds on enabling: one from the shared sound bar by number and one from its own
 * player.
 */
#include "presentation/sound/MyPlaySoundOnEnableScr.h"

#include "foundation/MyConst.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "presentation/sound/SoundBarScr.h"

QX_COMPONENT(MyPlaySoundOnEnableScr) {
    r.field("id", &MyPlaySoundOnEnableScr::id)
        .field("aus", &MyPlaySoundOnEnableScr::aus)
        .field("once", &MyPlaySoundOnEnableScr::once)
        .field("flag", &MyPlaySoundOnEnableScr::flag);
}

void MyPlaySoundOnEnableScr::OnEnable() {
    if (!MyConst::isSound || (once && flag)) return;
    if (id >= 0 && SoundBarScr::instance) SoundBarScr::instance->play(id);
    if (aus) {
        if (aus->isPlaying()) aus->SetTime(0);
        aus->Play();
    }
    // Set only past the sound check, so enabling with sound off does not use up the single play.
    if (once) flag = true;
}
