/*
 * Fills a browser row from a floor record or from a player account, and opens the floor window on
 * a click. A floor record has its values at hand, while an account gives id, name and date at once
 * and its likes and downloads arrive later through AddInfo. The label of online players belongs to
 * neither path and has its own methods.
 */
#include "menus/FloorMapButtonScr.h"

#include <string>

#include "menus/FloorWindow.h"
#include "menus/MenuWindows.h"
#include "online/DBManager.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/ui/Text.h"
#include "presentation/sound/SoundBarScr.h"

QX_COMPONENT(FloorMapButtonScr) {
    r.field("star", &FloorMapButtonScr::star)
        .field("floor", &FloorMapButtonScr::floor)
        .field("ownerName", &FloorMapButtonScr::ownerName)
        .field("mapName", &FloorMapButtonScr::mapName)
        .field("likes", &FloorMapButtonScr::likes)
        .field("downloads", &FloorMapButtonScr::downloads)
        .field("time", &FloorMapButtonScr::time)
        .field("playerOnFloor", &FloorMapButtonScr::playerOnFloor)
        .method("click", &FloorMapButtonScr::click)
        .method("SetPlayers", &FloorMapButtonScr::SetPlayers)
        .method("AddPlayers", &FloorMapButtonScr::AddPlayers)
        .method("Clear", &FloorMapButtonScr::Clear);
}

namespace {
void Put(const qx::Ref<qx::Text>& label, const std::string& value) {
    if (label) label->text = value;
}
} // namespace

void FloorMapButtonScr::SetFloorInfo(const FloorInfo& info) {
    floorInfo = info;
    Put(floor, std::to_string(info.id));
    Put(ownerName, info.owner_login);
    Put(mapName, info.name);
    Put(time, info.updated_at);
    id = info.id;
    Put(likes, std::to_string(info.likes_count));
    Put(downloads, std::to_string(info.downloads_count));
    if (star) star->SetActive(info.player_like);
}

void FloorMapButtonScr::click() {
    if (SoundBarScr* bank = SoundBarScr::instance.get()) bank->play(0);
    MenuWindows* windows = MenuWindows::instance.get();
    if (!windows) return;
    // These two windows are hidden before the floor window is looked for, so they close even if it
    // is not set.
    if (windows->lift) windows->lift->SetActive(false);
    if (windows->account) windows->account->SetActive(false);
    if (!windows->floor) return;
    if (auto* fw = windows->floor->GetComponent<FloorWindow>()) fw->Show(&floorInfo);
    else windows->floor->SetActive(true);
}

void FloorMapButtonScr::SetPlayers(int n) {
    Put(playerOnFloor, std::to_string(n));
}

// Keeps a running count: adding 3 and then 2 shows 5. Clear sets it back to 0, so a following 2
// shows 2.
void FloorMapButtonScr::AddPlayers(int n) {
    players += n;
    Put(playerOnFloor, std::to_string(players));
}

void FloorMapButtonScr::Clear() {
    players = 0;
    Put(playerOnFloor, "");
}

void FloorMapButtonScr::SetPlayerInfo(const PlayerAccountInfo& player) {
    id = player.id;
    Put(floor, std::to_string(player.id));
    Put(ownerName, player.name);
    Put(time, player.update_date);
    if (DBManager* db = DBManager::instance.get()) {
        // The reply may come after the row is gone, so the callback holds a Ref and tests it
        // before use.
        qx::Ref<FloorMapButtonScr> self(this);
        db->Post_GetAllMapLikeInfo(player.login, [self](const AllMapLikeDBInfo* reply) {
            if (self) self->AddInfo(reply);
        });
    }
}

void FloorMapButtonScr::AddInfo(const AllMapLikeDBInfo* mapInfo_f) {
    if (!mapInfo_f) return;
    mapInfo = *mapInfo_f;
    // The reply carries its values as text: "1" shows the star, while any other text, an empty one
    // included, hides it.
    if (star) star->SetActive(mapInfo.is_like == "1");
    Put(likes, mapInfo.likes_count);
    Put(downloads, mapInfo.downloads);
}
