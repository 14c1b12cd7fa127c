/*
 * Shows a moderator one listed room and looks up the account of its host. Show keeps the room,
 * writes its label and host id, and asks the database for the account; the reply comes back later
 * through ShowAccInfo into a second text. The ban button works from the room kept by the last
 * Show.
 */
#include "menus/LobbyModWindow.h"

#include "menus/Moderation.h"
#include "menus/RoomButtonScr.h"
#include "multiplayer/RoomProps.h"
#include "online/DBManager.h"
#include "online/WebRecords.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/ui/Text.h"

QX_COMPONENT(LobbyModWindow) {
    r.field("infoText", &LobbyModWindow::infoText)
        .field("accInfoText", &LobbyModWindow::accInfoText)
        .method("ClickClose", &LobbyModWindow::ClickClose)
        .method("ClickCloseAndBan", &LobbyModWindow::ClickCloseAndBan)
        .method("Close", &LobbyModWindow::Close);
}

void LobbyModWindow::Show(const qx::NetRoomInfo& room) {
    gameObject()->SetActive(true);
    _roomInfo = room;
    str = RoomButtonScr::Label(room) + "\n";
    // A room without a host id gets its label alone, and no account is requested.
    if (auto it = room.props.find(RoomProps::HOST_ID); it != room.props.end()) {
        const int id = it->second.asInt();
        str += "id: " + std::to_string(id);
        if (DBManager* db = DBManager::instance.get()) {
            // The reply may outlive the panel, so the callback holds a reference and tests it
            // before use.
            qx::Ref<LobbyModWindow> self(this);
            db->Post_GetAllAccountInfo(id, [self](const AccountAllInfo* info) {
                if (LobbyModWindow* w = self.get()) w->ShowAccInfo(info);
            });
        }
    }
    if (infoText) infoText->text = str;
}

void LobbyModWindow::ShowAccInfo(const AccountAllInfo* info) {
    qx::Log::Debug("ShowAccInfo");
    // An empty reply leaves the account text as it was.
    if (!info || !info->playerAccountInfo || !accInfoText) return;
    accInfoText->text = "login: " + info->playerAccountInfo->login + "\nstars: " + std::to_string(info->GetStartCount());
}

void LobbyModWindow::ClickCloseAndBan() {
    auto it = _roomInfo.props.find(RoomProps::HOST_ID);
    if (it == _roomInfo.props.end()) return;
    if (Moderation* mod = Moderation::instance.get()) mod->Post_SetConfirmed(3, it->second.asInt(), nullptr);
}

void LobbyModWindow::Close() {
    gameObject()->SetActive(false);
}
