/*
 * Drives the spider from its own movement, from coroutines that colour its eyes and from delayed
 * calls by name. CheckBox picks the route: a box on its spot leads to AnimatorGo after eyeTime,
 * while a miss blinks the eyes and brings out the stick, and MoveDone then leads to AnimatorGo.
 * AnimatorStop holds the timeline at speed 0 until AnimatorGo sets it back to 1, signals the
 * ending and schedules Leave.
 */
#include "story/SpiderAnimScr.h"

#include <cmath>
#include <string>

#include "foundation/MyFunc.h"
#include "platform/Engine.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/PlayableDirector.h"
#include "presentation/MyColorScr.h"
#include "story/Story20Scr.h"

QX_COMPONENT(SpiderAnimScr) {
    r.field("blockUpdate", &SpiderAnimScr::blockUpdate)
        .field("anim", &SpiderAnimScr::anim)
        .field("mySRsControll", &SpiderAnimScr::mySRsControll)
        .field("eye2", &SpiderAnimScr::eye2)
        .field("stick", &SpiderAnimScr::stick)
        .field("eyeBlinkTime", &SpiderAnimScr::eyeBlinkTime)
        .field("eyeBlinkTimer", &SpiderAnimScr::eyeBlinkTimer)
        .field("randomDeltaBlink", &SpiderAnimScr::randomDeltaBlink)
        .field("box", &SpiderAnimScr::box)
        .field("targetForBox", &SpiderAnimScr::targetForBox)
        .field("animator", &SpiderAnimScr::animator)
        .field("playableDirector", &SpiderAnimScr::playableDirector)
        .field("boxNear", &SpiderAnimScr::boxNear)
        .field("eyeTime", &SpiderAnimScr::eyeTime)
        .field("stickDelay", &SpiderAnimScr::stickDelay)
        .field("hideDelay", &SpiderAnimScr::hideDelay)
        .method("SetSpeed", &SpiderAnimScr::SetSpeed)
        .method("SetSpeedy", &SpiderAnimScr::SetSpeedy)
        .method("EyeBlinking", &SpiderAnimScr::EyeBlinking)
        .method("CheckBox", &SpiderAnimScr::CheckBox)
        .method("GoOut", &SpiderAnimScr::GoOut)
        .method("AnimatorStop", &SpiderAnimScr::AnimatorStop)
        .method("MoveDone", &SpiderAnimScr::MoveDone)
        .method("AnimatorGo", &SpiderAnimScr::AnimatorGo)
        .method("ShowStick", &SpiderAnimScr::ShowStick)
        .method("HideEye", &SpiderAnimScr::HideEye)
        .method("Leave", &SpiderAnimScr::Leave);
}

void SpiderAnimScr::Awake() {
    // The order matters: BlinkColors treats entry 0 as the resting colour and draws the others at
    // random.
    colors = {MyFunc::ToColor("#180721"), MyFunc::ToColor("#5CFF28"), MyFunc::ToColor("#00FFEF")};
}

void SpiderAnimScr::OnEnable() { EyeBlinking(); }

void SpiderAnimScr::EyeBlinking() {
    // Despite the similar names, eyeBlinkTime is the gap between changes and eyeBlinkTimer the
    // length of the whole run.
    StartCoroutine(BlinkColors(mySRsControll, colors, eyeBlinkTime, eyeBlinkTimer, randomDeltaBlink));
}

qx::Routine SpiderAnimScr::BlinkColors(qx::Ref<MySRsControll> group, std::vector<qx::Color> colors, float speed,
                                       float time, float jitter) {
    if (colors.empty()) co_return;
    float timer = 0;
    int changes = 0;
    while (time > 0) {
        co_await qx::NextStep{};
        time -= qx::Time::fixedDeltaTime;
        timer += qx::Time::fixedDeltaTime;
        // The jitter is drawn anew on every step, not once per change, so a gap ends at the first
        // step whose draw falls below the time waited.
        if (timer > speed + qx::Random::Range(-jitter, jitter)) {
            // Fetched again after each wait, because the group may have gone in the meantime.
            MySRsControll* g = group.get();
            if (!g) co_return;
            const bool other = changes % 2 == 0 && colors.size() > 1;
            // The draw starts at 1 to leave out the resting colour; with a single colour, every
            // change sets that one.
            g->SetColor(other ? colors[static_cast<size_t>(qx::Random::Range(1, static_cast<int>(colors.size())))] : colors[0]);
            ++changes;
            timer = 0;
        }
    }
    if (MySRsControll* g = group.get()) g->SetColor(colors[0]);
}

void SpiderAnimScr::Update() {
    if (blockUpdate) return;
    const qx::Vector3 p = transform()->position();
    const float dt = qx::Time::deltaTime;
    // A paused frame has no time to divide by: the spider keeps its last speeds.
    if (seen && dt > 0) {
        // The first update only records the position, since a speed measured from an unset lastPos
        // would be a false leap.
        speed = std::abs(p.x - lastPos.x) / dt;
        // Scaled by 100, unlike speed: a rise of 0.01 in a frame of 0.02 seconds gives 50, so the
        // 0.05 threshold below reacts to very slow climbs.
        speedy = std::abs(p.y - lastPos.y) * 100 / dt;
        qx::Log::Debug("Speed: " + std::to_string(speed));
        qx::Log::Debug("speedy: " + std::to_string(speedy));
        if (qx::Animator* a = anim.get()) {
            a->SetFloat("speed", speed);
            a->SetFloat("speedy", speedy);
            // Started once while it moves up or down, not restarted on every frame of the move.
            if (speedy > 0.05f && !a->GetCurrentAnimatorStateInfo().IsName("spider_sit")) a->Play("spider_sit");
        }
    }
    lastPos = p;
    seen = true;
}

// Lasts only until the next Update that measures movement, unless blockUpdate is set.
void SpiderAnimScr::SetSpeed(float s) {
    speed = s;
    if (anim) anim->SetFloat("speed", s);
}

void SpiderAnimScr::SetSpeedy(float s) {
    speedy = s;
    if (anim) anim->SetFloat("speedy", s);
}

void SpiderAnimScr::CheckBox() {
    if (!box || !targetForBox) {
        qx::Log::Warning("SpiderAnimScr on " + gameObject()->name + ": no box or spot to check");
        return;
    }
    const float d = (box->position() - targetForBox->position()).magnitude();
    qx::Log::Debug("box distance " + std::to_string(d));
    if (d < boxNear) {
        if (eye2) eye2->SetActive(true);
        // Both calls wait the same eyeTime, so the second eye goes out as the ending starts.
        Invoke("HideEye", eyeTime);
        Invoke("AnimatorGo", eyeTime);
    } else {
        EyeBlinking();
        // No AnimatorGo is queued on this branch; the ending waits for MoveDone.
        Invoke("ShowStick", stickDelay);
    }
}

void SpiderAnimScr::HideEye() { GoOut(); }
void SpiderAnimScr::GoOut() {
    if (eye2) eye2->SetActive(false);
}

void SpiderAnimScr::ShowStick() {
    if (stick) stick->SetActive(true);
}

void SpiderAnimScr::AnimatorStop() {
    if (playableDirector) playableDirector->SetSpeed(0);
}

void SpiderAnimScr::MoveDone() {
    if (stick) stick->SetActive(false);
    // A single flash: with a gap of 0.3 in a run of 0.5 seconds there is time for one change, and
    // the end of the run restores the first colour.
    StartCoroutine(BlinkColors(mySRsControll, colors, 0.3f, 0.5f, 0));
    Invoke("AnimatorGo", eyeTime);
}

void SpiderAnimScr::AnimatorGo() {
    // Without a Story20Scr in the scene the timeline still resumes and the spider still leaves.
    if (auto* end = gameObject()->engine()->FindObjectOfType<StoryOnly::Story20Scr>()) end->TrueEnd();
    if (playableDirector) playableDirector->SetSpeed(1);
    Invoke("Leave", hideDelay);
}

void SpiderAnimScr::Leave() { gameObject()->SetActive(false); }
