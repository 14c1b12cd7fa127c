#pragma once
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class InputField;
}

// A moderator's commands for the joined room: a message to everyone, everybody out, the room closed,
// its level restarted, the game frozen for a while; a player's row adds kick and mute. Each command
// asks the web service for its token first and every client checks it (ModeratorCommandSystem).
class RoomModPanel : public qx::Component {
public:
    static constexpr int FREEZE_SECONDS = 10;
    static constexpr int MUTE_SECONDS = 60;

    qx::Ref<qx::InputField> messageField;

    void ClickSendMessage();
    void ClickKickAll();
    void ClickCloseRoom();
    void ClickReset();
    void ClickFreeze();
    static void KickPlayer(int actor);
    static void MutePlayer(int actor);
};
