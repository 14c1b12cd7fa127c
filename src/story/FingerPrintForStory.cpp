/*
 * Fills a print while it is held and then plays a timed gate opening. Update adds to t from one of
 * two sources, the on-screen button's isPress or a pointer held near the print, and shows t
 * through the sprite mask's cutoff. When t reaches 1, OpenGate runs once and schedules PreAct, Act
 * and StartOpen by name, in that order. Progress is kept when the player lets go, so the print can
 * be filled in several goes.
 */
#include "story/FingerPrintForStory.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteMask.h"
#include "presentation/CameraFollowScr.h"
#include "story/HistorianBot.h"
#include "world/MoveGO.h"

QX_COMPONENT(FingerPrintForStory) {
    r.field("dist", &FingerPrintForStory::dist)
        .field("spd", &FingerPrintForStory::spd)
        .field("t", &FingerPrintForStory::t)
        .field("spriteMask", &FingerPrintForStory::spriteMask)
        .field("pressLook1", &FingerPrintForStory::pressLook1)
        .field("pressLook2", &FingerPrintForStory::pressLook2)
        .field("circs", &FingerPrintForStory::circs)
        .field("fingerUI", &FingerPrintForStory::fingerUI)
        .field("particles", &FingerPrintForStory::particles)
        .field("gate", &FingerPrintForStory::gate)
        .field("hb", &FingerPrintForStory::hb)
        .field("finalTextId", &FingerPrintForStory::finalTextId)
        .field("toDisable", &FingerPrintForStory::toDisable)
        .field("toEnable", &FingerPrintForStory::toEnable)
        .method("ISPressed", &FingerPrintForStory::ISPressed)
        .method("OpenGate", &FingerPrintForStory::OpenGate)
        .method("PreAct", &FingerPrintForStory::PreAct)
        .method("Act", &FingerPrintForStory::Act)
        .method("StartOpen", &FingerPrintForStory::StartOpen);
}

void FingerPrintForStory::PressLook(float scale) {
    for (const auto& tr : {pressLook1, pressLook2})
        if (tr) tr->SetLocalScale({scale, scale, scale});
}

// Mouse state wins over touch; a finger is looked at only when the mouse button reports nothing. A
// finger that has ended or been cancelled counts as up and not held, so it gives the same release
// as a mouse button.
FingerPrintForStory::Pointer FingerPrintForStory::PrimaryPointer() {
    Pointer p{qx::Input::mousePosition(), qx::Input::GetMouseButtonDown(0), qx::Input::GetMouseButton(0),
              qx::Input::GetMouseButtonUp(0)};
    // On a touch screen there is no mouse button: the first finger is the pointer.
    if (p.down || p.held || p.up || qx::Input::touchCount() == 0) return p;
    const qx::Touch touch = qx::Input::GetTouch(0);
    p.screen = touch.position;
    p.down = touch.phase == qx::TouchPhase::Began;
    p.up = touch.phase == qx::TouchPhase::Ended || touch.phase == qx::TouchPhase::Canceled;
    p.held = !p.up;
    return p;
}

void FingerPrintForStory::Update() {
    if (flag) return;
    const float dt = qx::Time::deltaTime;
    // The button needs no pointer position, so this path skips the camera and the distance test.
    if (isPress) {
        t += spd * dt;
    } else {
        const qx::Camera* cam = qx::Camera::main();
        if (!cam) return;
        const Pointer pointer = PrimaryPointer();
        const qx::Vector3 world = cam->ScreenToWorldPoint({pointer.screen.x, pointer.screen.y, 0});
        const qx::Vector3 here = transform()->position();
        const float dx = world.x - here.x, dy = world.y - here.y;
        // Squares are compared, which saves a root: with dist at 3 the limit is 9. Depth is left
        // out.
        const bool near = dx * dx + dy * dy <= dist * dist;
        // A hold must begin on the print; sliding onto it with the button already down does
        // nothing. Once begun, sliding off only pauses the filling, and coming back resumes it.
        if (pointer.down && near) {
            m_flag = true;
            PressLook(0.9f);
        }
        if (pointer.up) {
            m_flag = false;
            PressLook(1);
        }
        if (!m_flag || !pointer.held) return;
        // At the default spd of 2, half a second of holding fills an empty print.
        if (near) t += spd * dt;
    }
    // Keeps the cutoff below from going under 0 on a long frame. At t = 0.25 the cutoff is 0.75.
    if (t > 1) t = 1;
    if (spriteMask) spriteMask->alphaCutoff = 1 - t;
    if (t >= 1) {
        // Update returns at once from now on, so the gate is not opened again.
        flag = true;
        OpenGate();
    }
}

// The delays all count from this moment: the robot's lines change at 0.9 s, the camera shakes at
// 1.4 s and the gate moves at 2 s.
void FingerPrintForStory::OpenGate() {
    if (circs) circs->SetActive(false);
    Invoke("PreAct", 0.9f);
    Invoke("Act", 1.4f);
    Invoke("StartOpen", 2);
    if (CameraFollowScr* cam = CameraFollowScr::instance.get()) cam->ChangeMinMaxXCords({-1000, 1000}, 0.1f);
    if (fingerUI) fingerUI->SetActive(false);
    for (const auto& go : toDisable)
        if (go) go->SetActive(false);
    for (const auto& go : toEnable)
        if (go) go->SetActive(true);
}

void FingerPrintForStory::PreAct() {
    if (!hb) return;
    hb->blockDialog = 3;
    hb->ShowDialogStep(3, false);
    hb->RechangeDialog({finalTextId}, {1}, true);
}

void FingerPrintForStory::Act() {
    if (CameraFollowScr* cam = CameraFollowScr::instance.get()) cam->startShake(1.8f, 0, 0.15f, 6);
}

void FingerPrintForStory::StartOpen() {
    if (gate) gate->go();
    if (particles) particles->SetActive(true);
}
