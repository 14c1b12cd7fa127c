/*
 * Hooks Click to the button on the same object for as long as the component lives, and passes
 * `sound_id` on to the current SoundBarScr.
 */
#include "presentation/sound/PlaySoundOnClickScr.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/ui/Selectable.h"
#include "presentation/sound/SoundBarScr.h"

QX_COMPONENT(PlaySoundOnClickScr) {
    r.field("sound_id", &PlaySoundOnClickScr::sound_id).method("Click", &PlaySoundOnClickScr::Click);
}

void PlaySoundOnClickScr::Awake() {
    if (auto* button = GetComponent<qx::Button>()) listener = button->onClick.AddListener([this] { Click(); });
}

void PlaySoundOnClickScr::OnDestroy() {
    // The listener captures `this`, so it must go before the component does; 0 means none was
    // added.
    if (auto* button = GetComponent<qx::Button>(); button && listener) button->onClick.RemoveListener(listener);
}

void PlaySoundOnClickScr::Click() {
    if (SoundBarScr::instance) SoundBarScr::instance->play(sound_id);
}
