#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/net/NetTypes.h"

namespace qx {
class Text;
}
struct AccountAllInfo;

// The lobby moderator panel: a listed room and its creator's account.
class LobbyModWindow : public qx::Component {
public:
    qx::NetRoomInfo _roomInfo;
    qx::Ref<qx::Text> infoText, accInfoText;
    std::string str;

    void Show(const qx::NetRoomInfo& room);
    void ShowAccInfo(const AccountAllInfo* info);
    void ClickClose() {}
    // Bans the room's creator (confirmation state 3); nothing is called back.
    void ClickCloseAndBan();
    void Close();
};
