/*
 * Drives four independent components: a once-a-second watch over the hero's facing that also hands
 * back abilities and touch buttons, a weighted draw of a bot's moves, an eye that tracks whoever
 * is in its trigger, and a switch that hides and shows its own object on timers. They share no
 * state with one another. The names passed to Invoke and InvokeRepeating match methods listed in
 * the QX_COMPONENT blocks, so a rename has to be made in both places.
 */
#include "story/Story15Scr.h"

#include <algorithm>
#include <initializer_list>

#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/HeroMoveScr.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "story/StoryShow.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "story/StoryHero.h"
#include "world/IBody.h"
#include "world/bots/BotMove.h"

using namespace qx;
using StoryOnly::Story15OnCtrlScr;
using StoryOnly::Story15RobotEye;

QX_COMPONENT(Story15Scr) {
    r.field("bJump", &Story15Scr::bJump)
        .field("bLeft", &Story15Scr::bLeft)
        .field("bRight", &Story15Scr::bRight)
        .method("Check", &Story15Scr::Check)
        .method("SetTurn", &Story15Scr::SetTurn)
        .method("ActivateObj", &Story15Scr::ActivateObj)
        .method("Load1", &Story15Scr::Load1)
        .method("Load2", &Story15Scr::Load2);
}

QX_COMPONENT(Story15RandomBot) {
    r.field("bm", &Story15RandomBot::bm)
        .field("vecs", &Story15RandomBot::vecs)
        .field("chance", &Story15RandomBot::chance)
        .method("Do", &Story15RandomBot::Do);
}

QX_COMPONENT(Story15RobotEye) {
    r.field("target", &Story15RobotEye::target)
        .field("pupil", &Story15RobotEye::pupil)
        .field("minMaxX", &Story15RobotEye::minMaxX)
        .field("minMaxY", &Story15RobotEye::minMaxY)
        .method("React", &Story15RobotEye::React);
}

QX_COMPONENT(Story15OnCtrlScr) {
    r.field("id", &Story15OnCtrlScr::id)
        .field("go1", &Story15OnCtrlScr::go1)
        .field("bm", &Story15OnCtrlScr::bm)
        .method("Act", &Story15OnCtrlScr::Act)
        .method("Act2", &Story15OnCtrlScr::Act2)
        .method("Act3", &Story15OnCtrlScr::Act3);
}

namespace {
// The touch buttons come back only where touch is played: keys need no buttons on the screen.
void GiveBack(std::initializer_list<qx::Ref<GameObject>*> buttons) {
    GameUIScr* ui = GameUIScr::instance.get();
    // Without touch the listed buttons are left as they are and only the UI is told. The loaders
    // raise their GameScr flags before calling here, so the new abilities are already in place by
    // then.
    if (!GameUIScr::touchUsed) {
        if (ui) ui->FollowAbilities();
        return;
    }
    for (qx::Ref<GameObject>* b : buttons) StoryShow::Set(*b, true);
    if (ui) ui->RefreshPower();
}

float Clamp(float v, Vector2 range) {
    // Since (0, 0) switches the clamp off, a range cannot be used to pin an axis to zero.
    if (range.x == 0 && range.y == 0) return v;
    // std::clamp is undefined when the low bound exceeds the high one, so the pair is sorted
    // first: a range of (0.3, -0.2) turns 0.5 into 0.3.
    return std::clamp(v, std::min(range.x, range.y), std::max(range.x, range.y));
}
} // namespace

// ---- Story15Scr

void Story15Scr::Start() { InvokeRepeating("Check", 1.f, 1.f); }

void Story15Scr::Check() {
    // The first false result ends the repeating call for good, as only Start sets it up.
    if (!StoryHero::FaceRightWhileLeftWithheld()) CancelInvoke("Check");
}

void Story15Scr::SetTurn() {
    if (HeroMoveScr* h = StoryHero::Move()) h->SetTurn(1.f);
}

void Story15Scr::Load1() {
    if (GameScr* gs = GameScr::instance.get()) gs->isUp = true;
    GiveBack({&bJump});
}

void Story15Scr::Load2() {
    Log::Debug("Load2");
    if (GameScr* gs = GameScr::instance.get()) {
        gs->isLeft = true;
        gs->isRight = true;
    }
    GiveBack({&bLeft, &bRight});
}

// ---- Story15RandomBot

size_t Story15RandomBot::Pick(const std::vector<float>& weights, float u) {
    float sum = 0;
    for (float w : weights) sum += w;
    // Weights need not add up to 1. With {1, 3} and u = 0.5 the goal is 2; the running sum goes 1,
    // then 4, so index 1 is picked.
    const float goal = u * sum;
    float running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        // The strict comparison keeps a leading zero weight from being drawn when u is 0.
        if (running > goal) return i;
    }
    // Reached with no weights, with all weights zero, or when u = 1 makes the goal equal to the
    // sum.
    return 0;
}

void Story15RandomBot::Do() {
    BotMove* b = bm.get();
    if (!b || vecs.empty()) return;
    // Sets beyond the end of chance are never drawn, and an empty chance leaves the first set.
    size_t i = Pick(chance, Random::Value());
    if (i >= vecs.size()) i = 0;  // more weights than sets: the first set, as when nothing is drawn
    b->SetMoveYouHave(vecs[i]);
}

// ---- Story15RobotEye

void Story15RobotEye::OnTriggerEnter2D(Collider2D* other) {
    if (IBody* b = GameScr::forBody(other)) {
        // The body interface gives no transform here, so it is cast across to Component; if that
        // fails the old target stays.
        if (auto* c = dynamic_cast<Component*>(b)) target = c->transform();
    } else if (StoryHero::Is(other)) {
        React();
    }
}

void Story15RobotEye::React() { target = StoryHero::Body(); }

void Story15RobotEye::OnTriggerExit2D(Collider2D* other) {
    Transform* leaving = nullptr;
    if (IBody* b = GameScr::forBody(other)) {
        if (auto* c = dynamic_cast<Component*>(b)) leaving = c->transform();
    } else if (StoryHero::Is(other)) {
        leaving = StoryHero::Body();
    }
    // Only the tracked body clears the target: if A enters and then B, the exit of A leaves the
    // eye on B.
    if (leaving && leaving == target.get()) target.reset();
}

void Story15RobotEye::Update() {
    if (Transform* t = target.get()) {
        // The limits apply in the eye's own space, so the world position is converted before
        // clamping.
        const Vector2 local = transform()->InverseTransformPoint(Vector2{t->position().x, t->position().y});
        pos = {MyFunc::Round(Clamp(local.x, minMaxX), 1), MyFunc::Round(Clamp(local.y, minMaxY), 1), 0};
    } else {
        pos = {};
    }
    if (Transform* p = pupil.get()) p->SetLocalPosition(pos);
}

// ---- Story15OnCtrlScr

void Story15OnCtrlScr::OnTriggerEnter2D(Collider2D* other) {
    if (other && other->gameObject()->GetComponent<BotMove>()) Act();
}

void Story15OnCtrlScr::Act() {
    // With id 0 the object is off from 0.2 to 3 seconds after the call; with any other id, from
    // 0.5 to 1 second.
    if (id == 0) {
        StoryShow::Set(go1, true);
        Invoke("Act2", 0.2f);
        Invoke("Act3", 3.f);
    } else {
        Invoke("Act2", 0.5f);
        Invoke("Act3", 1.f);
    }
}

void Story15OnCtrlScr::Act2() { gameObject()->SetActive(false); }
// This falls due while the object is inactive, so it relies on pending Invoke calls outliving
// SetActive(false).
void Story15OnCtrlScr::Act3() { gameObject()->SetActive(true); }
