#include "gameplay/PlayerSoundScr.h"

#include "foundation/MyConst.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "presentation/CameraFollowScr.h"

QX_COMPONENT(PlayerSoundScr) {
    r.field("jumpSound", &PlayerSoundScr::jumpSound)
        .field("dashSound", &PlayerSoundScr::dashSound)
        .field("dieSound", &PlayerSoundScr::dieSound)
        .field("aliveSound", &PlayerSoundScr::aliveSound)
        .field("hookStuck", &PlayerSoundScr::hookStuck)
        .field("hookShot", &PlayerSoundScr::hookShot)
        .field("hookBreak", &PlayerSoundScr::hookBreak)
        .field("flySound", &PlayerSoundScr::flySound)
        .field("graveBroken", &PlayerSoundScr::graveBroken);
}

namespace {
constexpr int DEATH_SOUND = 2;
constexpr int LAST_STOPPABLE = 7;
} // namespace

void PlayerSoundScr::Awake() {
    pgs = GetComponent<PlayerGOscr>();
}

qx::AudioSource* PlayerSoundScr::At(int n) const {
    const std::array<const qx::Ref<qx::AudioSource>*, SOUND_COUNT> table{
        &jumpSound, &dashSound, &dieSound, &aliveSound, &hookStuck,
        &hookShot,  &hookBreak, &flySound, &graveBroken};
    if (n < 0 || n >= SOUND_COUNT) return nullptr;
    return table[static_cast<size_t>(n)]->get();
}

void PlayerSoundScr::playSound(int n, bool onlyInCamera) {
    if (n < 0 || n >= SOUND_COUNT) {
        qx::Log::Debug("no sound");
        return;
    }
    if (!MyConst::isSound) return;
    if (onlyInCamera) {
        CameraFollowScr* cam = PlayerGOscr::PlayCamera();
        HeroScr* hs = pgs ? pgs->hs.get() : nullptr;
        if (!cam || !hs || !cam->InCamera(hs->getPos())) return;
    }
    qx::AudioSource* s = At(n);
    if (!s) return;
    // Deaths should not all sound the same.
    if (n == DEATH_SOUND) s->pitch = qx::Random::Range(0.7f, 1.3f);
    s->Play();
}

void PlayerSoundScr::StopSound(int n) {
    if (n < 0 || n > LAST_STOPPABLE) {
        qx::Log::Debug("no sound");
        return;
    }
    if (qx::AudioSource* s = At(n)) s->Stop();
}
