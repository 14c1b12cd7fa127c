/*
 * Runs the opening as a state machine that only moves forward. Timed calls made in Start and the
 * per-frame Update carry it from START through AUTO_FILL to WAIT_DRAG, and drags take it on to
 * FULL, after which UpdateRobot does the swap. LoadUpdateRobot jumps straight to that end from any
 * state. The dial's fill amount links the parts: Fill writes it, and Update compares it with the
 * last frame's to drive the loading sound.
 */
#include "story/EnterAnimScr.h"

#include <algorithm>
#include <cmath>

#include "foundation/MyConst.h"
#include "foundation/MyCoroutine.h"
#include "gameplay/GameScr.h"
#include "platform/Engine.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Registry.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Animator.h"
#include "platform/render/CameraEffects.h"
#include "platform/ui/Graphic.h"
#include "presentation/sound/MyMusicBox.h"

// ShowButton, ShowButton1 and disab are also named by string in the Invoke and CancelInvoke calls
// below, so a rename has to change both places.
QX_COMPONENT(EnterAnimScr) {
    r.field("anim", &EnterAnimScr::anim)
        .field("updBtn", &EnterAnimScr::updBtn)
        .field("circle", &EnterAnimScr::circle)
        .field("nrt", &EnterAnimScr::nrt)
        .field("help", &EnterAnimScr::help)
        .field("b1", &EnterAnimScr::b1)
        .field("b2", &EnterAnimScr::b2)
        .field("b3", &EnterAnimScr::b3)
        .field("b4", &EnterAnimScr::b4)
        .field("newB", &EnterAnimScr::newB)
        .field("oldb", &EnterAnimScr::oldb)
        .field("hero", &EnterAnimScr::hero)
        .field("spawner", &EnterAnimScr::spawner)
        .field("blackBtn", &EnterAnimScr::blackBtn)
        .field("soundB", &EnterAnimScr::soundB)
        .field("whiteSound", &EnterAnimScr::whiteSound)
        .field("doneSound", &EnterAnimScr::doneSound)
        .field("bimg", &EnterAnimScr::bimg)
        .field("cfp", &EnterAnimScr::cfp)
        .field("cfptv", &EnterAnimScr::cfptv)
        .field("analogGlitch", &EnterAnimScr::analogGlitch)
        .field("showBtnTime", &EnterAnimScr::showBtnTime)
        .field("soundFirst", &EnterAnimScr::soundFirst)
        .field("foundPlugIn", &EnterAnimScr::foundPlugIn)
        .field("notReadySound", &EnterAnimScr::notReadySound)
        .field("loadSound", &EnterAnimScr::loadSound)
        .field("clickSound", &EnterAnimScr::clickSound)
        .field("tt", &EnterAnimScr::tt)
        .field("del2", &EnterAnimScr::del2)
        .field("speedUpdateByDrag", &EnterAnimScr::speedUpdateByDrag)
        .field("vhsTime", &EnterAnimScr::vhsTime)
        .field("fadeStep", &EnterAnimScr::fadeStep)
        .field("doneColor", &EnterAnimScr::doneColor)
        .field("hideWithUpdate", &EnterAnimScr::hideWithUpdate)
        .method("ShowButton", &EnterAnimScr::ShowButton)
        .method("ShowButton1", &EnterAnimScr::ShowButton1)
        .method("disab", &EnterAnimScr::disab)
        .method("Fill", &EnterAnimScr::Fill)
        .method("DragLoad", &EnterAnimScr::DragLoad)
        .method("UpdateRobot", &EnterAnimScr::UpdateRobot)
        .method("LoadUpdateRobot", &EnterAnimScr::LoadUpdateRobot)
        .method("createHero", &EnterAnimScr::createHero);
}

QX_COMPONENT(DragEventScr) { r.field("onDrag", &DragEventScr::onDrag); }

void DragEventScr::OnDrag(qx::PointerEventData&) { onDrag.Invoke(); }

namespace {
float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
// Empty references are skipped, so a scene may leave out any of the objects switched through here.
void Show(const qx::Ref<qx::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
bool Shown(const qx::Ref<qx::GameObject>& go) { return go && go->activeSelf(); }
void PlaySound(const qx::Ref<qx::AudioSource>& a) {
    if (a && MyConst::isSound) a->Play();
}
} // namespace

// The value is kept even when no glitch effect is set, so Glitch() still reports it.
void EnterAnimScr::SetGlitch(float v) {
    glitch = v;
    if (qx::AnalogGlitch* g = analogGlitch.get()) g->SetIntensity(v);
}

// With the default showBtnTime of 4.5, the dial appears at 4.5 s and the update button at 5.5 s.
void EnterAnimScr::Start() {
    if (qx::Animator* a = anim.get()) a->SetBool("isRun", true);
    if (updated) return; // a continued chapter finished the update before the first frame
    Invoke("ShowButton", showBtnTime);
    Invoke("ShowButton1", showBtnTime + 1);
}

void EnterAnimScr::ShowButton() {
    PlaySound(foundPlugIn);
    state = AUTO_FILL;
    Show(circle, true);
    // START used the same clock for its own glitch ramp; the AUTO_FILL ramp has to count from
    // zero.
    t2 = 0;
}

void EnterAnimScr::ShowButton1() { Show(updBtn, true); }

void EnterAnimScr::disab() {
    if (qx::VhsDistortion* v = cfptv.get()) v->SetOn(false);
}

// The state blocks are separate ifs, not a chain, so the frame that ends AUTO_FILL also runs the
// WAIT_DRAG block, with its timer starting from 0. FULL has no block: after it only the sound part
// at the end still works.
void EnterAnimScr::Update() {
    const float dt = qx::Time::deltaTime;
    if (state == START) {
        t2 += dt;
        // Falls from 1 to 0.3 over showBtnTime; halfway through it is 0.65.
        SetGlitch(1 - 0.7f * Clamp01(t2 / showBtnTime));
    }
    if (state == AUTO_FILL) {
        timer += dt;
        if (timer < tt) {
            // Rises from 0 towards one half: with tt at 4, two seconds give 2 / 8 = 0.25. The
            // default del2 of 0.5 lets the player's turn carry on from where this stops.
            Fill(timer / (2 * tt));
        } else {
            state = WAIT_DRAG;
            timer = 0;
        }
        t2 += dt;
        // Continues from the 0.3 that START ended on and reaches 0.04 after 3 s.
        SetGlitch(0.3f - 0.26f * Clamp01(t2 / 3));
    }
    if (state == WAIT_DRAG) {
        timer += dt;
        // The hint blinks on for 4 s after every 4 s without a turn.
        if (timer > 4 && !Shown(help)) Show(help, true);
        // A turn also sets the timer to 0, so the hint stays away while the player keeps turning.
        if (timer > 8) {
            Show(help, false);
            timer = 0;
        }
    }
    // The fill is read back from the image, so growth from the timer and from drags is heard
    // alike.
    const float fill = bimg ? bimg->fillAmount : 0;
    if (qx::AudioSource* load = loadSound.get()) {
        if (fill > oldFillAmount && MyConst::isSound) {
            if (!load->isPlaying()) load->Play();
            // Drag events need not come every frame, so the sound outlasts short gaps. The count
            // drops by one at the end of each frame, and the sound stops on the tenth frame in a
            // row without growth.
            checkFA = 10;
        } else if (checkFA <= 0 && load->isPlaying()) {
            load->Stop();
        }
    }
    oldFillAmount = fill;
    --checkFA;
}

// Each call turns the circle by the same amount whatever f is, so the turning speed depends on how
// often this is called.
void EnterAnimScr::Fill(float f) {
    if (circle) circle->transform()->Rotate(-2);
    if (!bimg) return;
    bimg->fillAmount = f;
    if (bimg->fillAmount >= 1) Show(doneSound, true);
}

void EnterAnimScr::DragLoad() {
    DragLoadAt(qx::Input::touchCount() > 0 ? qx::Input::GetTouch(0).position : qx::Input::mousePosition());
}

// Takes the pointer's angle around the middle of the screen and compares it with the angle of the
// previous call. Only the direction counts, not how far the pointer moved. Outside WAIT_DRAG
// nothing changes, not even the remembered angle.
void EnterAnimScr::DragLoadAt(qx::Vector2 pointer) {
    if (state != WAIT_DRAG) return;
    const float halfW = static_cast<float>(qx::Screen::width / 2), halfH = static_cast<float>(qx::Screen::height / 2);
    tan = std::atan2(pointer.y - halfH, pointer.x - halfW);
    if (tan < oldt) { // the pointer goes round clockwise
        Show(help, false);
        timer = 0;
        // Each clockwise event adds the same amount: from 0.5 in steps of 0.007 it takes 72 of
        // them to pass 1 (0.5 + 72 * 0.007 = 1.004).
        del2 += speedUpdateByDrag;
        // The three calls set the same fill; the repeats only turn the circle further, by -6 in
        // all.
        for (int i = 0; i < 3; ++i) Fill(del2);
    }
    oldt = tan;
    // At the default start of 0.5 this gives 0.04, the value the automatic fill ended on, so there
    // is no jump; it reaches 0 at a full dial.
    SetGlitch(0.08f - 0.08f * Clamp01(del2));
    if (del2 > 1) {
        // Leaving WAIT_DRAG makes later drags return at once, and lets UpdateRobot go through.
        state = FULL;
        Show(circle, false);
        // The fill takes the done colour and keeps its own see-through.
        if (bimg) bimg->color = {doneColor.r, doneColor.g, doneColor.b, bimg->color.a};
        Show(blackBtn, true);
    }
}

// Before FULL it only shows the refusal and can be called again; from FULL on it does the swap, a
// single time.
void EnterAnimScr::UpdateRobot() {
    if (state < FULL) {
        Show(nrt, true);
        PlaySound(notReadySound);
        return;
    }
    // Once: a continue bound to more than one event must not bring in a second hero.
    if (updated) return;
    updated = true;
    // When a continued chapter gets here early, these calls may still be waiting. ShowButton would
    // set the state back to AUTO_FILL and show the circle again, and ShowButton1 would bring back
    // the button hidden below.
    CancelInvoke("ShowButton");
    CancelInvoke("ShowButton1");
    for (auto* go : {&b1, &b2, &b3, &b4, &newB, &whiteSound}) Show(*go, true);
    for (auto* go : {&updBtn, &circle, &help, &oldb, &hero, &nrt}) Show(*go, false);
    // What else of the update the scene shows (its titles, the finished dial) goes with it, so
    // nothing of it stays over the level.
    for (const auto& go : hideWithUpdate) Show(go, false);
    if (qx::ChromaticAberration* c = cfp.get()) c->SetOn(false);
    if (qx::VhsDistortion* v = cfptv.get()) v->SetOn(true);
    // The tape look is on only for a moment; disab turns it off after vhsTime.
    Invoke("disab", vhsTime);
    Show(spawner, true);
    if (GameScr* game = GameScr::instance.get()) game->CreateOfflinePlayer();
    if (soundB)
        if (auto* a = soundB->GetComponent<qx::AudioSource>())
            StartCoroutine(MyCoroutine::ChangeVolume(a, 0, fadeStep));
    // The music rises while the old sound fades at the same rate; at 0.002 a step, going from
    // silence to full volume takes 500 physics steps.
    if (MyMusicBox* music = MyMusicBox::instance.get()) music->ChangeVolume(1, fadeStep);
    PlaySound(clickSound);
}

// The state has to be FULL before the call, or UpdateRobot would refuse. The glitch is cleared by
// hand because no turn of the dial has brought it down. If this runs before Start, the updated
// flag keeps Start from scheduling the buttons.
void EnterAnimScr::LoadUpdateRobot() {
    state = FULL;
    SetGlitch(0);
    UpdateRobot();
}

// Removes its own game object too, so nothing else on that object outlives the call.
void EnterAnimScr::createHero() {
    if (GameScr* game = GameScr::instance.get()) game->CreateOfflinePlayer();
    gameObject()->engine()->Destroy(gameObject());
}
