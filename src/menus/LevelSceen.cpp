/*
 * Pages through a strip of level buttons and keeps their player counts current. The page is held
 * in st, from 0 down to -lastPage; Start, the arrows and ShowContinueLevel set it, and posForCont
 * gives the position of the content for each page. SlideTo runs the movement as a single
 * coroutine. Start and SetButtonsOnlineInfo treat a level id as a place in the sorted button list,
 * so CollectButtons has to run first. Room updates arrive through the subscription taken in Awake.
 */
#include "menus/LevelSceen.h"

#include <algorithm>
#include <string>

#include "gameplay/GameScr.h"
#include "gameplay/SaveManager.h"
#include "menus/MenuScr.h"
#include "menus/MyLevelButtonScr.h"
#include "menus/SoloRoomKey.h"
#include "menus/StoryButtonLevelScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

QX_COMPONENT(LevelSceen) {
    r.field("tmpMode", &LevelSceen::tmpMode)
        .field("bLeft", &LevelSceen::bLeft)
        .field("bRight", &LevelSceen::bRight)
        .field("lastPage", &LevelSceen::lastPage)
        .field("contentTransform", &LevelSceen::contentTransform)
        .field("posForCont", &LevelSceen::posForCont)
        .field("pageTime", &LevelSceen::pageTime)
        .method("clkSolo", &LevelSceen::clkSolo)
        .method("clkLeft", &LevelSceen::clkLeft)
        .method("clkRight", &LevelSceen::clkRight)
        .method("ShowContinueLevel", &LevelSceen::ShowContinueLevel)
        .method("ToCamera", &LevelSceen::ToCamera)
        .method("RefreshButtons", &LevelSceen::RefreshButtons);
}

namespace {
constexpr std::string_view SOLO_CM = "solocm";
}

void LevelSceen::Awake() {
    sub = qx::NetModule::Of(*gameObject()->engine()).Subscribe(*this);
}

void LevelSceen::OnDestroy() {
    sub.Reset();
}

void LevelSceen::OnEnable() {
    // The mode is static and can change while this window is disabled, so the label is read afresh
    // each time.
    ShowMode();
}

void LevelSceen::Start() {
    CollectButtons();
    // Back from a level, its page is the one shown.
    const int pages = lastPage + 1;
    const int level = MenuScr::lastLevelId;
    if (!masLevelButton.empty() && level >= 1 && level <= static_cast<int>(masLevelButton.size()) &&
        pages <= static_cast<int>(posForCont.size()) && contentTransform) {
        // Levels are taken as spread evenly over the pages. With 50 buttons and 5 pages, level 11
        // gives 10 * 5 / 50 = 1 and level 50 gives 49 * 5 / 50 = 4. Multiplying first matters in
        // whole numbers, since 10 / 50 would already be 0.
        const int page = (level - 1) * pages / static_cast<int>(masLevelButton.size());
        st = -page;
        contentTransform->anchoredPosition = posForCont[static_cast<size_t>(page)];
    }
    ShowArrows();
}

void LevelSceen::ShowArrows() {
    if (bLeft) bLeft->SetActive(st < 0);
    if (bRight) bRight->SetActive(st > -lastPage);
}

void LevelSceen::CollectButtons() {
    // Emptied first, because a room list can make SetButtonsOnlineInfo collect the buttons before
    // Start does so again.
    masLevelButton.clear();
    for (MyLevelButtonScr* b : gameObject()->GetComponentsInChildren<MyLevelButtonScr>(true))
        masLevelButton.emplace_back(b);
    // Pairwise exchange, as the buttons are few.
    for (size_t i = 0; i < masLevelButton.size(); ++i)
        for (size_t j = i + 1; j < masLevelButton.size(); ++j)
            if (masLevelButton[j]->id < masLevelButton[i]->id)
                std::swap(masLevelButton[i], masLevelButton[j]);
}

void LevelSceen::ShowMode() {
    if (tmpMode) tmpMode->text = GameScr::mode != 0 ? "TEAM" : "SOLO";
}

void LevelSceen::clkSolo() {
    GameScr::mode = GameScr::mode == 1 ? 0 : 1;
    ShowMode();
}

void LevelSceen::clkLeft() {
    if (st == 0) return;
    ++st;
    // True just after leaving the last page: with lastPage 4, st has gone from -4 to -3, which is
    // 1 - 4, so there is a page to the right again.
    if (st == 1 - lastPage && bRight) bRight->SetActive(true);
    if (st == 0 && bLeft) bLeft->SetActive(false);
    SlideTo(-st, pageTime);
}

void LevelSceen::clkRight() {
    if (st == -lastPage) return;
    --st;
    if (st == -1 && bLeft) bLeft->SetActive(true);
    if (st == -lastPage && bRight) bRight->SetActive(false);
    SlideTo(-st, pageTime);
}

int LevelSceen::PageOfChapter(int index) {
    // Chapters 0 and 1 share page 0, then six go on each page: 2 to 7, 8 to 13, 14 to 19. An index
    // past 19 falls back to page 0.
    if (index < 2) return 0;
    if (index <= 7) return 1;
    if (index <= 13) return 2;
    if (index <= 19) return 3;
    return 0;
}

void LevelSceen::ShowContinueLevel() {
    int level = 1, cp = 0;
    SaveManager::LoadNowStoryStageAndCP(level, cp, false);
    // The saved stage counts from 1 and the chapter buttons from 0, so stage 3 is index 2 and
    // lands on page 1.
    const int index = level - 1;
    for (StoryButtonLevelScr* b : gameObject()->GetComponentsInChildren<StoryButtonLevelScr>(true))
        if (b->id == index) b->SetColor(false);
    const int page = PageOfChapter(index);
    // The arrows page on from where the window now stands.
    if (contentTransform && page < static_cast<int>(posForCont.size()) && page <= lastPage) {
        st = -page;
        ShowArrows();
    }
    SlideTo(page, 1.f);
}

void LevelSceen::SlideTo(int page, float seconds) {
    // The running slide is stopped first, or two coroutines would write the same position in turn.
    // The new one starts from wherever the content stands, so quick clicks do not make it jump.
    StopCoroutine(scroll);
    if (!contentTransform || page < 0 || page >= static_cast<int>(posForCont.size())) return;
    scroll = StartCoroutine(Slide(posForCont[static_cast<size_t>(page)], seconds));
}

qx::Routine LevelSceen::Slide(qx::Vector2 to, float seconds) {
    // The content may be destroyed while the coroutine waits, so a Ref is kept and tested again
    // after each step.
    qx::Ref<qx::RectTransform> content = contentTransform;
    const qx::Vector2 from = content->anchoredPosition;
    float elapsed = 0;
    while (content && elapsed < seconds) {
        elapsed += qx::Time::fixedDeltaTime;
        const float t = seconds > 0 ? std::min(1.f, elapsed / seconds) : 1.f;
        // Smoothstep: slow at both ends, even in the middle. At t = 0.25 it gives 0.0625 * 2.5 =
        // 0.15625, at t = 0.5 exactly 0.5.
        const float ease = t * t * (3 - 2 * t);
        content->anchoredPosition = {from.x + (to.x - from.x) * ease, from.y + (to.y - from.y) * ease};
        co_await qx::NextStep{};
    }
    // Lands exactly on the target, and does the whole move when seconds is 0 and the loop is never
    // entered.
    if (content) content->anchoredPosition = to;
}

void LevelSceen::SetButtonsOnlineInfo(const std::vector<qx::NetRoomInfo>& rooms) {
    if (masLevelButton.empty()) CollectButtons();
    // Cleared first, so a level whose room has gone does not keep its old count.
    for (auto& b : masLevelButton)
        if (b) b->SetPlayers(0);
    for (const qx::NetRoomInfo& room : rooms) {
        // A room that yields no number becomes 0 and is dropped by the range check. The id then
        // serves as a position, which holds only while the sorted ids run 1, 2, 3 without gaps.
        const int id = SoloRoomNumber(room, SOLO_CM).value_or(0);
        if (id < 1 || id > static_cast<int>(masLevelButton.size())) continue;
        if (auto& b = masLevelButton[static_cast<size_t>(id - 1)]) b->SetPlayers(room.playerCount);
    }
}

void LevelSceen::OnRoomListUpdate(const std::vector<qx::NetRoomInfo>&) {
    // The argument is left aside for the full list, because the call resets every count before
    // filling in the rooms it is given.
    SetButtonsOnlineInfo(qx::NetModule::Of(*gameObject()->engine()).RoomList());
}

void LevelSceen::ToCamera() {
    transform()->SetLocalEulerAngles({0, 0, 0});
    if (auto* rt = GetComponent<qx::RectTransform>()) {
        // Toggles between y = 0 and y = -2100. The exact comparison works because 0 is assigned
        // here as such; any other height goes back to 0.
        rt->anchoredPosition = rt->anchoredPosition.y == 0 ? qx::Vector2{0, -2100} : qx::Vector2{0, 0};
        return;
    }
    const qx::Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition(p.y == 0 ? qx::Vector3{0, -2100, 0} : qx::Vector3{0, 0, 0});
}
