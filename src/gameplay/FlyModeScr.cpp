/*
 * Counts the flight time down and starts the ending animation when less than 2.5 s remain.
 * RefreshTime restarts the countdown and, if the ending is already playing, sends the animator
 * back to the hero's normal state.
 */
#include "gameplay/FlyModeScr.h"

#include "foundation/MyConst.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(FlyModeScr) {
    r.field("sprites", &FlyModeScr::sprites)
        .field("anim", &FlyModeScr::anim)
        .field("tale", &FlyModeScr::tale)
        .field("shield", &FlyModeScr::shield)
        .method("PlayEnd", &FlyModeScr::PlayEnd);
}

void FlyModeScr::Awake() {
    timer = MyConst::FLY_TIME;
    if (!sprites.empty() && sprites.front()) startColor = sprites.front()->color;
}

void FlyModeScr::OnEnable() {
    // Uses the colour saved by Awake, so Awake has to read it before anything tints the first
    // sprite.
    if (!sprites.empty() && sprites.front()) sprites.front()->color = startColor;
    if (shield) shield->SetActive(false);
    if (tale) tale->SetActive(true);
}

bool FlyModeScr::InEnd() const {
    return anim && anim->GetCurrentAnimatorStateInfo(0).IsName("FlyEnd");
}

void FlyModeScr::RefreshTime() {
    CancelInvoke("PlayEnd");
    timer = MyConst::FLY_TIME;
    if (anim && InEnd()) {
        anim->Play("FlyEnd", 0.1f);
        anim->Play("HeroStay", 0);
    }
}

void FlyModeScr::Update() {
    timer -= qx::Time::deltaTime;
    // The InEnd test keeps the ending from being started again on each frame while it plays.
    if (timer < END_SHOW_TIME && anim && !InEnd()) PlayEnd();
}

void FlyModeScr::PlayEnd() {
    if (anim) anim->Play("FlyEnd", 0);
}
