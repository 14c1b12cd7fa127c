/*
 * Turns a sound number into an AudioSource and starts it, with variants that set a volume, wait,
 * or limit the length. The numbered calls resolve their player through Player, so a bad number
 * ends in a log line and no sound. Delays and timed stops run as coroutines started on this
 * component.
 */
#include "presentation/sound/SoundBarScr.h"

#include "foundation/MyConst.h"
#include "foundation/MyCoroutine.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "presentation/sound/MySwingVolumeScr.h"

QX_COMPONENT(SoundBarScr) {
    r.field("aus", &SoundBarScr::aus)
        .method("play", static_cast<void (SoundBarScr::*)(int)>(&SoundBarScr::play))
        .method("playTime", &SoundBarScr::playTime)
        .method("playAfter", &SoundBarScr::playAfter)
        .method("playIfNotPlaying", &SoundBarScr::playIfNotPlaying)
        .method("playSolo", &SoundBarScr::playSolo);
}

void SoundBarScr::Awake() {
    instance = this;
    if (!aus.empty()) return;
    qx::Transform* t = transform();
    // No child is skipped: one without a player still takes up a number, which keeps numbers equal
    // to child positions.
    for (int i = 0; i < t->childCount(); ++i) aus.emplace_back(t->GetChild(i)->gameObject()->GetComponent<qx::AudioSource>());
}

qx::AudioSource* SoundBarScr::Player(int id) const {
    // The sign is tested before the cast, since a negative id would become a huge index. With 5
    // entries 0 to 4 are valid, and an entry whose player is gone counts as none.
    qx::AudioSource* s = id >= 0 && static_cast<size_t>(id) < aus.size() ? aus[static_cast<size_t>(id)].get() : nullptr;
    if (!s) qx::Log::Warning("SoundBarScr ERROR");
    return s;
}

void SoundBarScr::play(int id) {
    if (!MyConst::isSound) return;
    if (qx::AudioSource* s = Player(id)) s->Play();
}

void SoundBarScr::play(int id, float volume) {
    if (!MyConst::isSound) return;
    if (qx::AudioSource* s = Player(id)) {
        // The volume stays on the player, so a later play(id) starts with it too.
        s->volume = volume;
        s->Play();
    }
}

void SoundBarScr::play(int id, float volume, float seconds) {
    if (!MyConst::isSound) return;
    if (!Player(id)) return;
    play(id, volume);
    stopThis(id, seconds);
}

void SoundBarScr::playTime(int id, float seconds) {
    if (!MyConst::isSound) return;
    if (qx::AudioSource* s = Player(id)) {
        s->Play();
        stopThis(id, seconds);
    }
}

void SoundBarScr::playAfter(int id, float seconds) {
    if (!MyConst::isSound) return;
    // Held as a Ref because the player may be destroyed during the wait; the callback tests it
    // again.
    qx::Ref<qx::AudioSource> s = Player(id);
    if (!s) return;
    StartCoroutine(MyCoroutine::FunctionTimer([s] {
        if (s) s->Play();
    }, seconds, false));
}

void SoundBarScr::playIfNotPlaying(int id) {
    if (!MyConst::isSound) return;
    if (qx::AudioSource* s = Player(id); s && !s->isPlaying()) s->Play();
}

void SoundBarScr::playSwing(int id, float seconds, float volume, float ramp) {
    if (!MyConst::isSound) return;
    qx::AudioSource* s = Player(id);
    if (!s) return;
    s->Play();
    s->gameObject()->AddComponent<MySwingVolumeScr>()->goSwing(volume, ramp, seconds);
    stopThis(id, seconds);
}

void SoundBarScr::playSolo(int id) {
    qx::AudioSource* s = Player(id);
    if (!s) return;
    qx::GameObject* copy = qx::Instantiate(s->gameObject());
    if (auto* player = copy ? copy->GetComponent<qx::AudioSource>() : nullptr) player->Play();
}

void SoundBarScr::stopThis(int id, float seconds) {
    // Stops aren't cancelled by a new play: after playTime(3, 2), the same call one second later
    // is cut after one second.
    if (qx::AudioSource* s = Player(id)) StartCoroutine(MyCoroutine::StopAuidoSourse(s, seconds));
}
