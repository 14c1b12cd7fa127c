/*
 * Keeps one list row per player of the joined room, driven by the network callbacks it subscribes
 * to in Awake. Joins and refreshes go through addPlayer, which skips players already listed, while
 * leaving and kicking go through RemoveRow. After the rows change, the master's sign, the map
 * icons and the player count in RoomMenuScr are brought up to date from playerList. Rows are found
 * by actor number, never by position.
 */
#include "menus/PlayerListMenuScr.h"

#include "menus/InEngine.h"
#include "menus/PlayerButtonScr.h"
#include "menus/RoomMenuScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"

QX_COMPONENT(PlayerListMenuScr) {
    r.field("_playerButtonPrefab", &PlayerListMenuScr::_playerButtonPrefab)
        .field("_content", &PlayerListMenuScr::_content)
        .method("refreshPlayerList", &PlayerListMenuScr::refreshPlayerList)
        .method("showGotMap", &PlayerListMenuScr::showGotMap);
}

namespace {
RoomMenuScr* Panel(qx::Engine& engine) {
    return InEngine<RoomMenuScr>(engine);
}
} // namespace

qx::NetService& PlayerListMenuScr::Net() const {
    return qx::NetModule::Of(*gameObject()->engine());
}

void PlayerListMenuScr::Awake() {
    sub = Net().Subscribe(*this);
}

void PlayerListMenuScr::OnEnable() {
    if (Net().InRoom()) refreshPlayerList();
}

void PlayerListMenuScr::OnDestroy() {
    sub.Reset();
}

PlayerButtonScr* PlayerListMenuScr::Row(int actor) const {
    // Refs whose row is gone read as null, so they are skipped here and dropped from the list at
    // the next addPlayer.
    for (const auto& r : playerList)
        if (r && r->getInfo() == actor) return r.get();
    return nullptr;
}

// Only adds what is missing, so it can run again on the same room: OnEnable and OnJoinedRoom may
// both call it without doubling a row.
void PlayerListMenuScr::refreshPlayerList() {
    for (const qx::NetPlayer& p : Net().Players()) addPlayer(p.actor);
    FindMaster();
    isAllPlayersHaveMap(false);
    CountPlayers();
}

void PlayerListMenuScr::addPlayer(int actor) {
    std::erase_if(playerList, [](const qx::Ref<PlayerButtonScr>& r) { return !r; });
    if (Row(actor)) return;
    auto* row = MakeRow<PlayerButtonScr>(*gameObject()->engine(), _playerButtonPrefab,
                                         _content ? _content.get() : gameObject());
    if (!row) return;
    row->setInfo(actor);
    playerList.emplace_back(row);
    StackRows(_content.get(), ROW_HEIGHT);
}

void PlayerListMenuScr::RemoveRow(int actor) {
    for (auto it = playerList.begin(); it != playerList.end(); ++it)
        if (*it && (*it)->getInfo() == actor) {
            // Destroy needs the row's object, so it comes before the erase; the return follows at
            // once because the erase invalidates the iterator.
            gameObject()->engine()->Destroy((*it)->gameObject());
            playerList.erase(it);
            return;
        }
}

// The number shown is that of the rows, not of Net().Players(), so it has to run after rows were
// added or removed.
void PlayerListMenuScr::CountPlayers() {
    if (RoomMenuScr* panel = Panel(*gameObject()->engine())) panel->setPlayers(static_cast<int>(playerList.size()));
}

// Touches only the local display: it drops the row and redraws the panel but sends nothing to the
// network.
void PlayerListMenuScr::kickPlayer(int actor) {
    RemoveRow(actor);
    if (RoomMenuScr* panel = Panel(*gameObject()->engine())) panel->refresh();
    CountPlayers();
}

void PlayerListMenuScr::FindMaster() {
    const int master = Net().MasterActor();
    for (const auto& r : playerList)
        if (r && r->getInfo() == master) r->setMasterPlayer();
}

void PlayerListMenuScr::showGotMap() {
    for (const auto& r : playerList)
        if (r) r->isHaveMap();
    StackRows(_content.get(), ROW_HEIGHT);
}

bool PlayerListMenuScr::isAllPlayersHaveMap(bool) {
    bool all = true;
    // isHaveMap stands left of && so that it runs for every row even after one said no; showGotMap
    // calls it for its effect on the row alone. An empty list gives true.
    for (const auto& r : playerList)
        if (r) all = r->isHaveMap() && all;
    return all;
}

void PlayerListMenuScr::ShowChatMessage(int actor, const std::string& text) {
    if (PlayerButtonScr* row = Row(actor)) row->ShowChatMessage(text);
}

void PlayerListMenuScr::Clear() {
    for (auto& r : playerList)
        if (r) gameObject()->engine()->Destroy(r->gameObject());
    playerList.clear();
}

void PlayerListMenuScr::OnJoinedRoom() {
    refreshPlayerList();
}

void PlayerListMenuScr::OnLeftRoom() {
    Clear();
}

void PlayerListMenuScr::OnPlayerEnteredRoom(const qx::NetPlayer& p) {
    addPlayer(p.actor);
    isAllPlayersHaveMap(false);
    CountPlayers();
}

void PlayerListMenuScr::OnPlayerLeftRoom(const qx::NetPlayer& p) {
    RemoveRow(p.actor);
    FindMaster();
    if (RoomMenuScr* panel = Panel(*gameObject()->engine()); panel && panel->gameObject()->activeInHierarchy())
        panel->refresh();
    CountPlayers();
}

void PlayerListMenuScr::OnPlayerPropertiesUpdate(const qx::NetPlayer&, const qx::NetProps&) {
    showGotMap();
}
