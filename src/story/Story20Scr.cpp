/*
 * Drives two separate ways out of the last chapter, both of which set the game state to Lift.
 * Update watches the hero's height and starts LiftEnd, which leaves through the interface or,
 * without one, through a delayed GoMenu. TrueEnd only queues the two camera steps; the way out
 * from there is ClickEnd, which saves the chapter and queues GoMenu. Each way has its own flag, so
 * it starts once.
 */
#include "story/Story20Scr.h"

#include "foundation/DeveloperCheats.h"
#include "foundation/MyConst.h"
#include "gameplay/PlayerGOscr.h"
#include "gameplay/SaveManager.h"
#include "platform/Engine.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "presentation/CameraFollowScr.h"
#include "presentation/MyCameraScr.h"
#include "story/StoryScr.h"
#include "story/StoryUIScr.h"

using StoryOnly::Story20Scr;

QX_COMPONENT(Story20Scr) {
    r.field("bottomTrigger", &Story20Scr::bottomTrigger)
        .field("finGO", &Story20Scr::finGO)
        .field("black", &Story20Scr::black)
        .field("text", &Story20Scr::text)
        .field("cameraSizeDelay", &Story20Scr::cameraSizeDelay)
        .field("endWidth", &Story20Scr::endWidth)
        .field("endWidthSpeed", &Story20Scr::endWidthSpeed)
        .field("cameraGoDelay", &Story20Scr::cameraGoDelay)
        .field("endPlace", &Story20Scr::endPlace)
        .field("endPlaceSpeed", &Story20Scr::endPlaceSpeed)
        .field("menuDelay", &Story20Scr::menuDelay)
        .field("liftMenuDelay", &Story20Scr::liftMenuDelay)
        .field("fastTimeScale", &Story20Scr::fastTimeScale)
        .method("LiftEnd", &Story20Scr::LiftEnd)
        .method("TrueEnd", &Story20Scr::TrueEnd)
        .method("CameraSize", &Story20Scr::CameraSize)
        .method("CameraGo", &Story20Scr::CameraGo)
        .method("ClickEnd", &Story20Scr::ClickEnd)
        .method("GoMenu", &Story20Scr::GoMenu)
        .method("Click", &Story20Scr::Click);
}

namespace StoryOnly {

void Story20Scr::Update() {
    // The test holds on every frame the hero stays below the trigger, so LiftEnd is called again
    // and again and relies on its own flag. Without a trigger, a player or a hero there is no fall
    // to detect.
    if (bottomTrigger)
        if (PlayerGOscr* p = PlayerGOscr::instance.get(); p && p->hero &&
                                                          p->hero->transform()->position().y < bottomTrigger->position().y)
            LiftEnd();
    // Running the ending fast is a developer's tool, not a player's.
    if (qx::Input::GetKeyDown(qx::KeyCode::P) && DeveloperCheats::Permit("fast time")) qx::Time::timeScale = fastTimeScale;
    // The permit is asked for only on the frame the key goes down, since && stops at a false left
    // side.
    if (qx::Input::GetKeyDown(qx::KeyCode::O) && DeveloperCheats::Permit("fast time")) qx::Time::timeScale = 1;
}

void Story20Scr::LiftEnd() {
    if (isLiftEnd) return;
    isLiftEnd = true;
    MyConst::gameState = GameState::Lift;
    qx::Time::timeScale = 1;  // a developer's fast time ends with the chapter
    // The chapter's interface covers the screen on the way; a scene without one just goes.
    if (StoryUIScr* ui = StoryUIScr::instance.get()) ui->TransactionMenu();
    else Invoke("GoMenu", liftMenuDelay);
}

void Story20Scr::TrueEnd() {
    // Both delays count from this call, not from each other: by default the zoom to width 40
    // begins after 8 seconds and the glide to (96, 76) after 16.
    Invoke("CameraSize", cameraSizeDelay);
    Invoke("CameraGo", cameraGoDelay);
}

void Story20Scr::CameraSize() {
    if (MyCameraScr* cam = MyCameraScr::instance.get()) cam->changeSize(endWidth, endWidthSpeed, false);
}

void Story20Scr::CameraGo() {
    if (CameraFollowScr* cam = CameraFollowScr::instance.get()) cam->moveToPlace(endPlace.x, endPlace.y, endPlaceSpeed);
    // The end text and finGO appear as the glide starts, not when it arrives, and do so even if
    // there is no camera to move.
    if (text) text->SetActive(true);
    if (finGO) finGO->SetActive(true);
}

void Story20Scr::ClickEnd() {
    // A second click would save again and queue another GoMenu.
    if (flag) return;
    flag = true;
    if (black) black->SetActive(true);
    // The story is over: the last chapter counts as done, and the menu opens on the lift.
    if (StoryScr* story = StoryScr::instance.get()) SaveManager::SaveStory(story->level);
    MyConst::gameState = GameState::Lift;
    Invoke("GoMenu", menuDelay);
}

void Story20Scr::GoMenu() {
    // ClickEnd does not touch the time scale, so a fast time still running is reset here before
    // the menu is reached.
    qx::Time::timeScale = 1;
    if (StoryUIScr* ui = StoryUIScr::instance.get()) ui->goMenu();
    else gameObject()->engine()->LoadScene(StoryUIScr::MENU_SCENE);
}

} // namespace StoryOnly
