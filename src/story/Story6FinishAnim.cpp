/*
 * Runs the finale on timers and animation events. PlayAnim fires the start events, plays the
 * animation and already books the win, so GoNextScene comes after a fixed delay whatever the lift
 * and camera do. ChangeCamera sets the new limits and offsets first and leaves the widening of the
 * view to changeSize.
 */
#include "story/Story6FinishAnim.h"

#include "gameplay/GameScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/Animator.h"
#include "presentation/CameraFollowScr.h"
#include "presentation/MyCameraScr.h"
#include "world/MoveGO.h"

QX_COMPONENT(Story6FinishAnim) {
    r.field("trGrad", &Story6FinishAnim::trGrad)
        .field("lift", &Story6FinishAnim::lift)
        .field("startEvents", &Story6FinishAnim::startEvents)
        .field("animState", &Story6FinishAnim::animState)
        .field("nextSceneDelay", &Story6FinishAnim::nextSceneDelay)
        .field("camMax", &Story6FinishAnim::camMax)
        .field("camMin", &Story6FinishAnim::camMin)
        .field("boundsRate", &Story6FinishAnim::boundsRate)
        .field("camMargin", &Story6FinishAnim::camMargin)
        .field("camOffset", &Story6FinishAnim::camOffset)
        .field("marginRate", &Story6FinishAnim::marginRate)
        .field("sizeDelay", &Story6FinishAnim::sizeDelay)
        .field("viewWidth", &Story6FinishAnim::viewWidth)
        .field("widthRate", &Story6FinishAnim::widthRate)
        .method("PlayAnim", &Story6FinishAnim::PlayAnim)
        .method("StartMove", &Story6FinishAnim::StartMove)
        .method("ChangeCamera", &Story6FinishAnim::ChangeCamera)
        .method("changeSize", &Story6FinishAnim::changeSize)
        .method("GoNextScene", &Story6FinishAnim::GoNextScene);
}

void Story6FinishAnim::PlayAnim() {
    startEvents.Invoke();
    if (auto* animator = GetComponent<qx::Animator>()) animator->Play(animState);
    // Counted from the start of the finale: by default 28 seconds, which must cover the whole
    // flight.
    Invoke("GoNextScene", nextSceneDelay);
    // The gradient stays where it hangs while the lift takes its old parent away.
    if (trGrad) trGrad->SetParent(nullptr, true);
}

void Story6FinishAnim::StartMove() {
    if (lift) lift->go();
}

void Story6FinishAnim::ChangeCamera() {
    if (CameraFollowScr* cam = CameraFollowScr::instance.get()) {
        // Both limits share x 374.5, leaving no sideways room between them, while y may run from
        // -100 to 345.
        cam->changeMaxCords(camMax, boundsRate);
        cam->changeMinCords(camMin, boundsRate);
        cam->ChangeMargin(camMargin, marginRate);
        cam->changeAddCords(camOffset, marginRate);
    }
    // The 7 seconds count from this call, not from PlayAnim, and the view widens even if there was
    // no follow camera to adjust.
    Invoke("changeSize", sizeDelay);
}

void Story6FinishAnim::changeSize() {
    if (MyCameraScr* size = MyCameraScr::instance.get()) size->changeSize(viewWidth, widthRate, false);
}

void Story6FinishAnim::GoNextScene() {
    if (GameScr* gs = GameScr::instance.get()) gs->Win(-1);
}
