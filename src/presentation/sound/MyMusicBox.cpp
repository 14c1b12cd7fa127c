/*
 * Drives the two music tracks and their volumes. Awake publishes the instance, finds both players
 * and starts them, and Start settles the mode if it was left at -1. Requests from other code act
 * on the tracks directly or through coroutines, while Update runs a separate per-frame state
 * machine that fades between the main and idle tracks as the hero stops and moves. Most volume
 * changes are skipped while music is off.
 */
#include "presentation/sound/MyMusicBox.h"

#include "foundation/MyConst.h"
#include "foundation/MyCoroutine.h"
#include "gameplay/GameScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"

QX_COMPONENT(MyMusicBox) {
    r.field("aus", &MyMusicBox::aus)
        .field("ausStay", &MyMusicBox::ausStay)
        .field("speed", &MyMusicBox::speed)
        .field("waitTime", &MyMusicBox::waitTime)
        .field("mode", &MyMusicBox::mode)
        .field("smoothStart", &MyMusicBox::smoothStart)
        .field("easterEggMusic", &MyMusicBox::easterEggMusic)
        .method("Refresh", &MyMusicBox::Refresh)
        .method("Stop", &MyMusicBox::Stop)
        .method("Pause", &MyMusicBox::Pause)
        .method("Resume", &MyMusicBox::Resume)
        .method("RestartMusic", &MyMusicBox::RestartMusic);
}

namespace {
constexpr float kEasterEggChance = 0.01f;
constexpr float kPausePitch = 0.5f, kPitchStep = 0.01f;
constexpr float kSmoothStartStep = 0.001f, kSmoothChangeStep = 0.02f;
} // namespace

void MyMusicBox::Awake() {
    instance = this;
    aus = GetComponent<qx::AudioSource>();
    qx::Transform* t = transform();
    ausStay = t->childCount() > 0 ? t->GetChild(0)->gameObject()->GetComponent<qx::AudioSource>() : nullptr;
    // Chosen before the tracks start, so the rare menu clip is the one that plays.
    if (aus && easterEggMusic && gameObject()->engine() && gameObject()->engine()->ActiveSceneName() == "Menu" &&
        qx::Random::Value() < kEasterEggChance)
        aus->clip = easterEggMusic;
    Refresh();
    if (MyConst::isMusic && smoothStart) ChangeVolume(1, kSmoothStartStep);
}

void MyMusicBox::Start() {
    if (mode < 0) mode = GameScr::gameType == MyConst::MAP_TYPE_CM ? 0 : 1;
}

// Brings both tracks in line with the music switch; called at creation, after a track swap and
// when the music button is clicked.
void MyMusicBox::Refresh() {
    for (qx::AudioSource* track : {aus.get(), ausStay.get()}) {
        if (!track) continue;
        if (MyConst::isMusic) track->Play();
        else track->Stop();
    }
}

void MyMusicBox::ChangeVolume(float volume, float step) {
    if (MyConst::isMusic && aus) StartCoroutine(MyCoroutine::ChangeVolume(aus, volume, step));
}

void MyMusicBox::ChangeVolume(float volume) {
    if (MyConst::isMusic && aus) aus->volume = volume;
}

void MyMusicBox::Play(float volume) {
    if (!MyConst::isMusic || !aus) return;
    aus->volume = volume;
    aus->Play();
}

void MyMusicBox::Stop() {
    if (aus) aus->Stop();
}

void MyMusicBox::Pause() {
    if (!MyConst::isMusic) return;
    // Ends every coroutine of this component, volume fades included, so that none keeps changing
    // the tracks beside the new pitch change.
    StopAllCoroutines();
    for (qx::AudioSource* track : {aus.get(), ausStay.get()})
        if (track) StartCoroutine(MyCoroutine::ChangePitch(track, kPausePitch, kPitchStep));
    // The volumes are saved before they are halved, so Resume can put back the full values: 0.8 is
    // remembered while 0.4 plays.
    oldVol = aus ? aus->volume : 0.f;
    oldVolStay = ausStay ? ausStay->volume : 0.f;
    if (aus) aus->volume = oldVol / 2;
    if (ausStay) ausStay->volume = oldVolStay / 2;
}

void MyMusicBox::Resume() {
    if (!MyConst::isMusic) return;
    // Paused while both were silent: the main track comes back rather than nothing.
    if (oldVol == 0 && oldVolStay == 0) oldVol = 1;
    if (aus) aus->volume = oldVol;
    if (ausStay) ausStay->volume = oldVolStay;
    StopAllCoroutines();
    for (qx::AudioSource* track : {aus.get(), ausStay.get()})
        if (track) StartCoroutine(MyCoroutine::ChangePitch(track, 1.f, kPitchStep));
}

void MyMusicBox::RestartMusic() {
    for (qx::AudioSource* track : {aus.get(), ausStay.get()})
        if (track) track->SetTime(0);
}

void MyMusicBox::ChangeMusic(qx::AudioSource* player) {
    Stop();
    aus = player;
    Refresh();
}

void MyMusicBox::ChangeMusicSmooth(qx::AudioSource* player) {
    // The fade gets its own reference to the old track, so replacing `aus` on the next line does
    // not redirect it. Passing the current track again skips this fade-out and fades it in from 0.
    if (aus && aus.get() != player) StartCoroutine(FadeTrack(aus, 0.f, kSmoothChangeStep));
    aus = player;
    if (player) {
        // Silenced before Refresh starts it, so the new track comes in from nothing; at 0.02 a
        // step the fade takes about 50 physics steps.
        player->volume = 0;
        StartCoroutine(FadeTrack(aus, 1.f, kSmoothChangeStep));
    }
    Refresh();
}

qx::Routine MyMusicBox::FadeTrack(qx::Ref<qx::AudioSource> track, float goal, float step) {
    // The reference is tested again after each wait, so the fade ends if the track is gone by
    // then.
    while (track && track->volume != goal) {
        track->volume = MyCoroutine::MoveToward(track->volume, goal, step);
        if (track->volume == goal) break;
        co_await qx::NextStep{};
    }
    if (track && goal == 0.f) {
        track->Stop();
        // Left at 0, the stopped track would be silent the next time it is played.
        track->volume = 1;
    }
}

// Moves both tracks one frame toward their goals. At the default speed of 0.002 a full fade from 1
// to 0 takes about 500 frames, so its length depends on the frame rate.
void MyMusicBox::FadeStep(float mainGoal, float idleGoal) {
    if (aus) aus->volume = MyCoroutine::MoveToward(aus->volume, mainGoal, speed);
    if (ausStay) ausStay->volume = MyCoroutine::MoveToward(ausStay->volume, idleGoal, speed);
}

void MyMusicBox::Update() {
    PlayerGOscr* player = PlayerGOscr::instance.get();
    if (!player || !MyConst::isMusic || mode != 0) return;
    // The hero's last displacement, read from its position frame by frame.
    const qx::Vector3 pos = player->GetPos();
    // The first sighting has no earlier position to compare with, so it counts as no movement
    // rather than a jump from the origin.
    dPos = heroSeen ? qx::Vector3{pos.x - lastHeroPos.x, pos.y - lastHeroPos.y, pos.z - lastHeroPos.z} : qx::Vector3{};
    lastHeroPos = pos;
    heroSeen = true;
    const bool moving = dPos.x != 0 || dPos.y != 0;
    // A missing idle track reads as already at full volume, so the fade to idle then waits for the
    // main track alone.
    const float mainVol = aus ? aus->volume : 0.f, idleVol = ausStay ? ausStay->volume : 1.f;
    switch (state) {
        case STATE_MAIN:
            if (moving) break;
            timer += qx::Time::deltaTime;
            if (timer >= waitTime) {
                state = STATE_TO_IDLE;
                timer = 0;
                // The first fade step is taken in the same frame as the change of state.
                FadeStep(0, 1);
            }
            break;
        case STATE_TO_IDLE:
            if (moving) {
                state = STATE_BACK;
                timer = 0;
                FadeStep(1, 0);
            } else if (!(mainVol == 0 && idleVol == 1)) {
                FadeStep(0, 1);
            }
            break;
        default:
            // Movement is not looked at here: the return fade runs until main is exactly 1 and
            // idle exactly 0, and only then can standing still count again.
            if (mainVol == 1 && (ausStay ? idleVol == 0 : true)) state = STATE_MAIN;
            else FadeStep(1, 0);
    }
}
