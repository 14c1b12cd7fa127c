#include "menus/RoomModPanel.h"

#include <nlohmann/json.hpp>

#include "menus/ModeratorCommandSystem.h"
#include "menus/RoomMenuScr.h"
#include "platform/Registry.h"
#include "platform/ui/InputField.h"

QX_COMPONENT(RoomModPanel) {
    r.field("messageField", &RoomModPanel::messageField)
        .method("ClickSendMessage", &RoomModPanel::ClickSendMessage)
        .method("ClickKickAll", &RoomModPanel::ClickKickAll)
        .method("ClickCloseRoom", &RoomModPanel::ClickCloseRoom)
        .method("ClickReset", &RoomModPanel::ClickReset)
        .method("ClickFreeze", &RoomModPanel::ClickFreeze);
}

namespace {
void Send(ModeratorCommand command, const nlohmann::json& parameters = nullptr) {
    if (ModeratorCommandSystem* mod = ModeratorCommandSystem::Instance())
        mod->SendModeratorCommand(command, parameters.is_null() ? std::string() : parameters.dump());
}
} // namespace

void RoomModPanel::ClickSendMessage() {
    if (!messageField) return;
    // Written as a chat line is: trimmed and bounded.
    const auto text = RoomMenuScr::ChatLine(messageField->text);
    if (!text) return;
    Send(ModeratorCommand::SendMessage, *text);
    messageField->SetText("");
}

void RoomModPanel::ClickKickAll() { Send(ModeratorCommand::KickAllPlayers); }
void RoomModPanel::ClickCloseRoom() { Send(ModeratorCommand::CloseRoom); }
void RoomModPanel::ClickReset() { Send(ModeratorCommand::ResetRoom); }
void RoomModPanel::ClickFreeze() { Send(ModeratorCommand::FreezeGame, {{"seconds", FREEZE_SECONDS}}); }
void RoomModPanel::KickPlayer(int actor) { Send(ModeratorCommand::KickPlayer, {{"actor", actor}}); }
void RoomModPanel::MutePlayer(int actor) { Send(ModeratorCommand::MutePlayer, {{"actor", actor}, {"duration", MUTE_SECONDS}}); }
