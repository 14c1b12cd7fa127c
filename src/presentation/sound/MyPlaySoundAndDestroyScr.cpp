/*
 * Plays a given clip on the object's player, adding a player if there is none, and schedules the
 * object's removal.
 */
#include "presentation/sound/MyPlaySoundAndDestroyScr.h"

#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"

QX_COMPONENT(MyPlaySoundAndDestroyScr) {
    r.method("TryDestroy", &MyPlaySoundAndDestroyScr::TryDestroy);
}

namespace {
constexpr float kAfterTheEnd = 0.3f;
} // namespace

void MyPlaySoundAndDestroyScr::Play(const std::shared_ptr<qx::AudioClip>& clip) {
    auto* aus = GetComponent<qx::AudioSource>();
    if (!aus) aus = gameObject()->AddComponent<qx::AudioSource>();
    aus->clip = clip;
    aus->Play();
    // A 1.2 s clip gives 1.5 s until removal; with no clip the object still goes, after 0.3 s.
    Invoke("TryDestroy", (clip ? clip->length() : 0.f) + kAfterTheEnd);
}

void MyPlaySoundAndDestroyScr::TryDestroy() {
    qx::Destroy(gameObject());
}
