/*
 * Sets up the story window's chapter buttons and shows how many players are in each chapter's
 * room. A button works out once, in Awake, whether it is open, and passes its chapter index to the
 * menu when clicked. PopulationOfRooms collects the buttons below it and refreshes their counts on
 * each room list update, matching rooms to buttons by position.
 */
#include "menus/StoryButtonLevelScr.h"

#include <string>

#include "foundation/MyConst.h"
#include "gameplay/SaveManager.h"
#include "menus/MenuScr.h"
#include "menus/SoloRoomKey.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

QX_COMPONENT(StoryButtonLevelScr) {
    r.field("id", &StoryButtonLevelScr::id)
        .field("addToId", &StoryButtonLevelScr::addToId)
        .field("tmpGo", &StoryButtonLevelScr::tmpGo)
        .field("players", &StoryButtonLevelScr::players)
        .field("bgImg", &StoryButtonLevelScr::bgImg)
        .field("starImg", &StoryButtonLevelScr::starImg)
        .method("click", &StoryButtonLevelScr::click)
        .method("SetPlayers", &StoryButtonLevelScr::SetPlayers)
        .method("SetColor", &StoryButtonLevelScr::SetColor)
        .method("ChangeText", &StoryButtonLevelScr::ChangeText);
}

QX_COMPONENT(PopulationOfRooms) {}

void StoryButtonLevelScr::Awake() {
    // The offset goes in once, before anything uses the index; ChangeText takes it off again, so
    // id 2 with an offset of 10 opens chapter 12 but is labelled 2.
    id += addToId;
    if (tmpGo) label = tmpGo->GetComponent<qx::Text>();
    if (!label)
        if (qx::Transform* second = transform()->GetChild(1))
            label = second->gameObject()->GetComponent<qx::Text>();
    auto* button = GetComponent<qx::Button>();
    // A chapter whose scene is not made yet stays locked, however far the save has come.
    const bool open = SaveManager::GetStoryMaxLevel() >= id && MenuScr::SceneExists("story" + std::to_string(id));
    if (button) button->interactable = open;
    if (label && button) label->color = open ? button->normalColor : button->disabledColor;
    // The star's key counts one higher than the index: id 3 reads "story_star4".
    if (starImg)
        starImg->SetActive(open && qx::PlayerPrefs::GetInt("story_star" + std::to_string(id + 1), 0) == 1);
    if (button) {
        // The listener checks its reference, so a click arriving after this component is gone does
        // nothing.
        qx::Ref<StoryButtonLevelScr> self(this);
        button->onClick.AddListener([self] {
            if (self) self->click();
        });
    }
}

void StoryButtonLevelScr::click() {
    // The state is set before the story starts, so whatever StartStory runs already finds it.
    MyConst::gameState = GameState::Story;
    if (MenuScr* menu = MenuScr::instance.get()) menu->StartStory(id);
}

void StoryButtonLevelScr::SetPlayers(int n) {
    if (players) players->text = n != 0 ? std::to_string(n) : std::string();
}

void StoryButtonLevelScr::SetColor(bool keep) {
    if (keep) return;
    if (label) label->color = MyConst::MAIN_UI_COLOR_YELLOW;
    if (bgImg) bgImg->SetActive(true);
}

void StoryButtonLevelScr::ChangeText() {
    if (label) label->text = std::to_string(id - addToId);
}

void PopulationOfRooms::Awake() {
    // The order found here matters, since room numbers are turned into positions in this list.
    for (StoryButtonLevelScr* b : gameObject()->GetComponentsInChildren<StoryButtonLevelScr>(true))
        buttons.emplace_back(b);
    sub = qx::NetModule::Of(*gameObject()->engine()).Subscribe(*this);
}

void PopulationOfRooms::OnDestroy() {
    sub.Reset();
}

void PopulationOfRooms::SetButtonsOnlineInfo(const std::vector<qx::NetRoomInfo>& rooms) {
    // Cleared first, so a button whose room has left the list does not keep its old count.
    for (auto& b : buttons)
        if (b) b->SetPlayers(0);
    for (const qx::NetRoomInfo& room : rooms) {
        const auto n = SoloRoomNumber(room, "story_");
        if (!n) continue;
        // "story_5" gives index 4, the fifth button. The first button gets no count, and an
        // unreadable number, read as 0, gives -1 and is skipped.
        const int index = *n - 1;
        if (index >= 1 && index < static_cast<int>(buttons.size()))
            if (auto& b = buttons[static_cast<size_t>(index)]) b->SetPlayers(room.playerCount);
    }
}

// The whole list is fetched instead of using the argument, because all counts are reset first and
// a partial list would blank the others.
void PopulationOfRooms::OnRoomListUpdate(const std::vector<qx::NetRoomInfo>&) {
    SetButtonsOnlineInfo(qx::NetModule::Of(*gameObject()->engine()).RoomList());
}
