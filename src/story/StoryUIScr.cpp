/*
 * Scene changes happen in two steps: a Transaction method starts the screen animation and
 * schedules its go method by name, and that method loads the scene when the delay is over. Without
 * a screenBridge the animation is skipped but the scene still changes after the same delay.
 */
#include "story/StoryUIScr.h"

#include <string>
#include <vector>

#include "menus/MenuScr.h"
#include "menus/ScreenBridge.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"

QX_COMPONENT(StoryUIScr) {
    r.field("text", &StoryUIScr::text)
        .field("screenBridge", &StoryUIScr::screenBridge)
        .field("saveMoveGo", &StoryUIScr::saveMoveGo)
        .method("SaveMoveGo", &StoryUIScr::SaveMoveGo)
        .method("CloseSMG", &StoryUIScr::CloseSMG)
        .method("TransactionNext", &StoryUIScr::TransactionNext)
        .method("goNext", &StoryUIScr::goNext)
        .method("TransactionMenu", &StoryUIScr::TransactionMenu)
        .method("goMenu", &StoryUIScr::goMenu);
}

void StoryUIScr::Awake() {
    // StoryScr::Win finds the interface through this; without it a won chapter logs an error and
    // does not move on.
    instance = this;
    if (text) text->SetActive(true);
}

void StoryUIScr::Start() {
    if (screenBridge) screenBridge->StartAnim(false);
}

void StoryUIScr::SaveMoveGo() {
    if (!saveMoveGo) return;
    saveMoveGo->SetActive(true);
    // Restarts the two seconds: with saves at 0 s and 1.5 s the mark goes at 3.5 s, where the
    // first timer would have hidden it at 2 s.
    CancelInvoke("CloseSMG");
    Invoke("CloseSMG", SAVED_MARK_TIME);
}

void StoryUIScr::CloseSMG() {
    if (saveMoveGo) saveMoveGo->SetActive(false);
}

void StoryUIScr::TransactionNext() {
    if (screenBridge) screenBridge->StartAnim(true);
    Invoke("goNext", NEXT_DELAY);
}

int StoryUIScr::NextScene(const std::vector<std::string>& order, int current,
                          const std::function<bool(const std::string&)>& exists) {
    const int next = current + 1;
    // With ten scenes, current 9 gives next 10, which is past the end, so the result is 0. The
    // check also keeps the index below within the list.
    if (next <= 0 || next >= static_cast<int>(order.size())) return 0;
    // A chapter listed in the build order whose scene is not made yet: back to the menu.
    return exists(order[static_cast<size_t>(next)]) ? next : MENU_SCENE;
}

void StoryUIScr::goNext() {
    qx::Engine* engine = gameObject()->engine();
    const std::vector<std::string> order = qx::Engine::BuildOrder();
    // The index is worked out only now, from the scene still active after the delay, and the
    // existence test is passed in so that NextScene itself depends on no files.
    const int next = NextScene(order, engine->ActiveSceneIndex(),
                               [](const std::string& s) { return MenuScr::SceneExists(s); });
    if (next == MENU_SCENE)
        qx::Log::Info("StoryUIScr: the chapter after " + engine->ActiveSceneName() + " is not there yet");
    engine->LoadScene(next);
}

void StoryUIScr::TransactionMenu() {
    if (screenBridge) screenBridge->StartAnim(true);
    Invoke("goMenu", MENU_DELAY);
}

void StoryUIScr::goMenu() {
    gameObject()->engine()->LoadScene(MENU_SCENE);
}
