/*
 * Shows one emote on request: it checks the number, looks up a missing renderer or audio source,
 * restarts the bubble's object, then sets the picture and plays a voice.
 */
#include "gameplay/MindScr.h"

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(MindScr) {
    r.field("mindSr", &MindScr::mindSr)
        .field("aus", &MindScr::aus)
        .field("mindSprites", &MindScr::mindSprites)
        .field("voices", &MindScr::voices);
}

bool MindScr::setId(int n) {
    // The number comes from a peer: it indexes nothing outside the tables.
    if (n < 0 || static_cast<size_t>(n) >= mindSprites.size()) {
        qx::Log::Warning(std::string("MindScr: no emote ").append(std::to_string(n)));
        return false;
    }
    if (!mindSr && transform()->childCount() > 0)
        mindSr = transform()->GetChild(0)->gameObject()->GetComponent<qx::SpriteRenderer>();
    if (!aus) aus = GetComponent<qx::AudioSource>();
    // Shown again from the start, so its own hiding counts from this emote.
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    if (mindSr) mindSr->sprite = mindSprites[static_cast<size_t>(n)];
    // Still true, because the picture is already shown; only the voice is skipped when sound is
    // off or the bubble is out of view.
    if (!MyConst::isSound || !MyFunc::inCamera(transform()->position())) return true;
    qx::AudioSource* voice =
        static_cast<size_t>(n) < voices.size() ? voices[static_cast<size_t>(n)].get() : nullptr;
    // The voice list may be shorter than the picture list or have empty slots: with three voices,
    // emote 5 plays through aus.
    if (!voice) voice = aus.get();
    if (voice) voice->Play();
    return true;
}
