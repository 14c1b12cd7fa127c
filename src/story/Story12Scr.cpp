/*
 * Shows the picture puzzle after a timed loading object, and animates falling pieces with a
 * second, independent component. A piece places itself in Awake, sinks in every Update and goes
 * back to the top once it is low enough, while RandomMove keeps rescheduling itself to turn and
 * shift it.
 */
#include "story/Story12Scr.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "story/StoryControls.h"
#include "story/StoryShow.h"
#include "platform/Transform.h"

using namespace qx;
using StoryOnly::Story12Scr;

QX_COMPONENT(Story12Scr) {
    r.field("captcha2", &Story12Scr::captcha2)
        .field("load", &Story12Scr::load)
        .method("ShowCaptcha2", &Story12Scr::ShowCaptcha2)
        .method("Show", &Story12Scr::Show)
        .method("CloseCaptcha2", &Story12Scr::CloseCaptcha2)
        .method("BlockUI", &Story12Scr::BlockUI)
        .method("UnblockAndGoOut", &Story12Scr::UnblockAndGoOut);
}

QX_COMPONENT(Story12TetrisAnim) {
    r.method("Go", &Story12TetrisAnim::Go).method("RandomMove", &Story12TetrisAnim::RandomMove);
}

namespace {
// The integer range leaves out its upper end, so the result is 0, 90, 180 or 270 degrees.
float QuarterTurn() { return 90.f * static_cast<float>(Random::Range(0, 4)); }

// Taken off once per Update, not per second: 60 frames lower the piece by 1.2.
constexpr float kFallPerFrame = 0.02f;
constexpr float kBottom = -2.f;
constexpr float kTop = 3.f;
} // namespace

void Story12Scr::ShowCaptcha2() {
    StoryShow::Set(load, true);
    Invoke("Show", 1.3f);
}

void Story12Scr::Show() {
    StoryShow::Set(load, false);
    StoryShow::Set(captcha2, true);
}

void Story12Scr::CloseCaptcha2() { StoryShow::Set(captcha2, false); }

void Story12Scr::BlockUI() { StoryControls::Block(true); }

void Story12Scr::UnblockAndGoOut() { StoryControls::Block(false); }

void Story12TetrisAnim::Awake() {
    Go();
    RandomMove();
}

void Story12TetrisAnim::Go() {
    transform()->SetLocalEulerAngles({0, 0, QuarterTurn()});
    // Local y starts between 2 and 4, so pieces do not all enter at one height.
    transform()->SetLocalPosition({Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f) + kTop, 0});
}

void Story12TetrisAnim::RandomMove() {
    if (Random::Value() < 0.8f) transform()->SetLocalEulerAngles({0, 0, QuarterTurn()});
    if (Random::Value() < 0.6f) {
        Vector3 p = transform()->localPosition();
        // Half the passes here shift by nothing, so about 30% of calls move the piece, always to
        // the left; Go later draws a new x.
        p.x += Random::Range(0, 2) == 0 ? -0.3f : 0.f;
        transform()->SetLocalPosition(p);
    }
    Invoke("RandomMove", static_cast<float>(Random::Range(1, 4)));
}

void Story12TetrisAnim::Update() {
    Vector3 p = transform()->position();
    p.y -= kFallPerFrame;
    transform()->SetPosition(p);
    // The fall is in world space, but the limit is measured from the parent.
    if (transform()->localPosition().y < kBottom) Go();
}
