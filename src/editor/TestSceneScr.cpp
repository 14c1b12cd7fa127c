/*
 * Runs the controls of a test play. On each frame a pushed stick moves the camera, and then, with
 * teleport on, the lift of the first finger sends the hero to that point. teleportTo only switches
 * the mode that Update reads; the other methods act at once.
 */
#include "editor/TestSceneScr.h"

#include "gameplay/GameScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Registry.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Joystick.h"
#include "presentation/CameraFollowScr.h"

QX_COMPONENT(TestSceneScr) {
    r.field("joystick", &TestSceneScr::joystick)
        .method("goToEdit", &TestSceneScr::goToEdit)
        .method("teleportTo", &TestSceneScr::teleportTo)
        .method("restart", &TestSceneScr::restart)
        .method("ClkSuper", &TestSceneScr::ClkSuper)
        .method("ClickRefresh", &TestSceneScr::ClickRefresh);
}

void TestSceneScr::Update() {
    if (joystick) {
        const qx::Vector2 d = joystick->direction();
        // The squared length is tested, so the limit is a push of 0.00001; a resting stick does
        // not touch the camera.
        if (d.sqrMagnitude() >= 1e-10f)
            if (CameraFollowScr* follow = CameraFollowScr::instance.get()) follow->MoveToDirection(d, 14);
    }
    if (!isTp) return;
    const int count = qx::Input::touchCount();
    if (count < 1) return;
    const qx::Touch t = qx::Input::GetTouch(0);
    if (t.phase != qx::TouchPhase::Ended) return;
    if (!flag) {
        flag = true; // the lift of the press that switched teleport on
        return;
    }
    // A tap on another control is no teleport target.
    if (qx::EventSystem::IsPointerOverUI(t.fingerId)) return;
    PlayerGOscr* player = PlayerGOscr::instance.get();
    qx::Camera* cam = qx::Camera::main();
    HeroScr* hero = player ? player->hs.get() : nullptr;
    // A tap that finds no hero or camera is dropped, and teleport stays on for the next one.
    if (!hero || !cam) return;
    qx::Vector3 at = cam->ScreenToWorldPoint({t.position.x, t.position.y, 0});
    // The hero is placed in the plane z = 0, whatever depth the conversion returned.
    at.z = 0;
    hero->setPosTo(at);
}

void TestSceneScr::goToEdit() {
    qx::Engine::Current()->LoadScene(std::string_view("Constructor"));
}

void TestSceneScr::teleportTo() {
    isTp = !isTp;
    // Cleared at each switch, so the first lift is skipped anew every time teleport goes on.
    flag = false;
}

void TestSceneScr::restart() {
    if (GameScr* game = GameScr::instance.get()) game->Restart();
}

void TestSceneScr::ClkSuper() {
    isSuper = !isSuper;
    if (PlayerGOscr* player = PlayerGOscr::instance.get())
        if (HeroScr* hero = player->hs.get()) hero->SetSuper(isSuper);
}

void TestSceneScr::ClickRefresh() {
    if (CameraFollowScr* follow = CameraFollowScr::instance.get()) follow->setState(1, 8);
}
