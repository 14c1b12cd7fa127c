/*
 * Shows one lobby room as a clickable row and keeps its occupancy fresh. SetRoomInfo stores the
 * room, writes the label and asks the web service about the host; a refusal sets isHide, which
 * OnEnable then enforces. While the row is active, Update calls RefreshInfo every REFRESH_SECONDS
 * to read the current numbers from the network's room list. Clicks join the stored room by name or
 * hand it to the moderator window.
 */
#include "menus/RoomButtonScr.h"

#include "menus/MenuScr.h"
#include "menus/MenuWindows.h"
#include "menus/InEngine.h"
#include "menus/LobbyModWindow.h"
#include "multiplayer/RoomProps.h"
#include "online/DBManager.h"
#include "online/PlayerAccount.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "platform/ui/Text.h"

QX_COMPONENT(RoomButtonScr) {
    r.field("_text", &RoomButtonScr::_text)
        .field("modBtn", &RoomButtonScr::modBtn)
        .method("OnClick", &RoomButtonScr::OnClick)
        .method("ClickModBtn", &RoomButtonScr::ClickModBtn);
}

// A room "Duel" on "floor_3" with 2 of 8 players reads "Duel(floor_3) - 2/8"; without a map
// property the brackets stay empty.
std::string RoomButtonScr::Label(const qx::NetRoomInfo& room) {
    std::string map;
    if (auto it = room.props.find(RoomProps::MAP); it != room.props.end())
        map = it->second.is(qx::NetValue::Kind::String) ? it->second.asString() : it->second.ToText();
    return room.name + "(" + map + ") - " + std::to_string(room.playerCount) + "/" + std::to_string(room.maxPlayers);
}

void RoomButtonScr::SetRoomInfo(const qx::NetRoomInfo& room) {
    _roomInfo = room;
    if (_text) _text->text = Label(room);
    CheckConfirmed();
}

void RoomButtonScr::OnEnable() {
    // A parent window or other code may activate the row again, so a refused room has to switch
    // itself off here.
    if (isHide) {
        gameObject()->SetActive(false);
        return;
    }
    RefreshInfo();
}

void RoomButtonScr::Update() {
    timer -= qx::Time::deltaTime;
    if (timer >= 0) return;
    timer = REFRESH_SECONDS;
    RefreshInfo();
}

void RoomButtonScr::RefreshInfo() {
    // The list keeps the description a room was first seen with; the occupancy comes from the lobby.
    for (const qx::NetRoomInfo& r : qx::NetModule::Of(*gameObject()->engine()).RoomList())
        if (r.name == _roomInfo.name && !r.removed) {
            _roomInfo.playerCount = r.playerCount;
            _roomInfo.maxPlayers = r.maxPlayers;
        }
    // OnEnable can run before SetRoomInfo, and the empty name then keeps a meaningless label from
    // being written.
    if (!_roomInfo.name.empty() && _text) _text->text = Label(_roomInfo);
    if (modBtn && PlayerAccount::IsLogin()) {
        auto owner = PlayerAccount::GetOwner();
        modBtn->SetActive(owner && owner->IsMod());
    }
}

void RoomButtonScr::CheckConfirmed() {
    auto it = _roomInfo.props.find(RoomProps::HOST_ID);
    DBManager* db = DBManager::instance.get();
    if (it == _roomInfo.props.end() || !db) return;
    // The answer may arrive after the row was destroyed, so the callback holds a Ref and tests it
    // instead of capturing this.
    qx::Ref<RoomButtonScr> self(this);
    db->Post_GetConfirm(it->second.asInt(), [self](const int* state) {
        RoomButtonScr* b = self.get();
        // Only an answer other than 1 hides the row; a null state leaves it visible.
        if (!b || !state || *state == 1) return;
        b->isHide = true;
        b->gameObject()->SetActive(false);
    });
}

void RoomButtonScr::OnClick() {
    qx::Engine& engine = *gameObject()->engine();
    // The nickname is taken from the menu before the join request goes out.
    if (MenuScr* menu = InEngine<MenuScr>(engine)) menu->takeNickName();
    engine.Module<qx::NetModule>().followScenes = false;
    qx::NetModule::Of(engine).JoinRoom(_roomInfo.name);
}

void RoomButtonScr::ClickModBtn() {
    MenuWindows* windows = InEngine<MenuWindows>(*gameObject()->engine());
    qx::GameObject* window = windows ? windows->GetLobbyModWindow() : nullptr;
    if (!window) return;
    window->SetActive(true);
    if (auto* mod = window->GetComponent<LobbyModWindow>()) mod->Show(_roomInfo);
}
