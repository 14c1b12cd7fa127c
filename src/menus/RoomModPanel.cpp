/*
 * Turns a moderator's clicks into commands for ModeratorCommandSystem and keeps the panel in step
 * with the room. Refresh runs when the panel is enabled and then about once a second from Update,
 * reading the net service's current state afresh. The clicks, a row's kick and mute included, end
 * in Send, which packs the parameters as JSON text. Rows call the panel's static functions with an
 * actor number, so they need no pointer to the panel.
 */
#include "menus/RoomModPanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "menus/InEngine.h"
#include "menus/ModeratorCommandSystem.h"
#include "menus/RoomMenuScr.h"
#include "multiplayer/RoomProps.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

QX_COMPONENT(RoomModPanel) {
    r.field("messageField", &RoomModPanel::messageField)
        .field("collideToggle", &RoomModPanel::collideToggle)
        .field("body", &RoomModPanel::body)
        .field("rowPrefab", &RoomModPanel::rowPrefab)
        .field("rowContent", &RoomModPanel::rowContent)
        .method("ClickSendMessage", &RoomModPanel::ClickSendMessage)
        .method("ClickKickAll", &RoomModPanel::ClickKickAll)
        .method("ClickCloseRoom", &RoomModPanel::ClickCloseRoom)
        .method("ClickReset", &RoomModPanel::ClickReset)
        .method("ClickFreeze", &RoomModPanel::ClickFreeze)
        .method("ClickApplySettings", &RoomModPanel::ClickApplySettings);
}

QX_COMPONENT(ModPlayerRow) {
    r.field("label", &ModPlayerRow::label)
        .method("clkKick", &ModPlayerRow::clkKick)
        .method("clkMute", &ModPlayerRow::clkMute);
}

namespace {
// Parameters left out travel as an empty string, not as the JSON text null. Others are dumped:
// kicking actor 7 gives {"actor":7}, and the message hi travels with its JSON quotes. With no
// command system instance the command is dropped silently.
void Send(ModeratorCommand command, const nlohmann::json& parameters = nullptr) {
    if (ModeratorCommandSystem* mod = ModeratorCommandSystem::Instance())
        mod->SendModeratorCommand(command, parameters.is_null() ? std::string() : parameters.dump());
}
} // namespace

qx::NetService& RoomModPanel::Net() const {
    return qx::NetModule::Of(*gameObject()->engine());
}

void RoomModPanel::OnEnable() {
    // An empty optional equals no bool, so the next Refresh takes the room's value again, and a
    // choice that was not applied before the panel was hidden is given up.
    seenCollide.reset();
    Refresh();
}

void RoomModPanel::Update() {
    // Unscaled time keeps the refresh going while the game's time scale is zero. The timer is set
    // anew, not added to, so a frame of 3 seconds gives one refresh instead of three.
    timer -= qx::Time::unscaledDeltaTime;
    if (timer > 0) return;
    timer = REFRESH_SECONDS;
    Refresh();
}

void RoomModPanel::Refresh() {
    const qx::NetService& net = Net();
    const bool inRoom = net.InRoom() && net.CurrentRoom();
    // Done before the return below so that the body is also hidden once the room is left.
    if (body) body->SetActive(inRoom && ModeratorCommandSystem::IsModerator());
    if (!inRoom) return;
    // The toggle follows the room only when the room's value changes, so a choice waits for Apply.
    if (auto it = net.CurrentRoom()->props.find(RoomProps::IS_HERO_INTERSECTION);
        collideToggle && it != net.CurrentRoom()->props.end() && it->second.asBool() != seenCollide) {
        seenCollide = it->second.asBool();
        collideToggle->SetIsOnWithoutNotify(*seenCollide);
    }
    RefreshRows();
}

void RoomModPanel::RefreshRows() {
    if (rowPrefab.empty() || !rowContent) return;
    const qx::NetService& net = Net();
    const int self = net.LocalPlayer().actor;
    // Rows of players who left go; players who came get one, in the room's order.
    std::erase_if(rows, [&](const qx::Ref<ModPlayerRow>& row) {
        // A row is matched to its player by actor number. With self 1 and rows for 2 and 3, when 2
        // leaves and 4 joins, row 2 is destroyed, row 3 stays and the loop below adds 4. Empty
        // references are dropped here too, which lets that loop dereference the rows it searches.
        if (row && row->actor != self && net.FindPlayer(row->actor)) return false;
        if (row) gameObject()->engine()->Destroy(row->gameObject());
        return true;
    });
    for (const qx::NetPlayer& p : net.Players()) {
        if (p.actor == self ||
            std::any_of(rows.begin(), rows.end(), [&](const qx::Ref<ModPlayerRow>& r) { return r->actor == p.actor; }))
            continue;
        auto* row = MakeRow<ModPlayerRow>(*gameObject()->engine(), rowPrefab, rowContent.get());
        if (!row) return;
        row->Set(p.actor, p.nickName);
        rows.emplace_back(row);
    }
    StackRows(rowContent.get(), ROW_HEIGHT);
}

void RoomModPanel::ClickSendMessage() {
    if (!messageField) return;
    // Written as a chat line is: trimmed and bounded.
    const auto text = RoomMenuScr::ChatLine(messageField->text);
    // A blank line sends nothing and stays in the field. Text that is not UTF-8 must stop here as
    // well, because dump() in Send throws on it.
    if (!text) return;
    Send(ModeratorCommand::SendMessage, *text);
    messageField->SetText("");
}

void RoomModPanel::ClickKickAll() { Send(ModeratorCommand::KickAllPlayers); }
void RoomModPanel::ClickCloseRoom() { Send(ModeratorCommand::CloseRoom); }
void RoomModPanel::ClickReset() { Send(ModeratorCommand::ResetRoom); }
void RoomModPanel::ClickFreeze() { Send(ModeratorCommand::FreezeGame, {{"seconds", FREEZE_SECONDS}}); }
void RoomModPanel::ClickApplySettings() {
    if (!collideToggle) return;
    // The key is the one Refresh reads from the room's properties.
    Send(ModeratorCommand::ChangeGameSettings, {{RoomProps::IS_HERO_INTERSECTION, collideToggle->isOn}});
}
void RoomModPanel::KickPlayer(int actor) { Send(ModeratorCommand::KickPlayer, {{"actor", actor}}); }
void RoomModPanel::MutePlayer(int actor) { Send(ModeratorCommand::MutePlayer, {{"actor", actor}, {"duration", MUTE_SECONDS}}); }

void ModPlayerRow::Set(int who, const std::string& name) {
    actor = who;
    // When no label is set, the text on the first child serves as one and is kept for later calls.
    if (!label && transform()->childCount() > 0) label = transform()->GetChild(0)->gameObject()->GetComponent<qx::Text>();
    if (label) label->text = name;
}

void ModPlayerRow::clkKick() { RoomModPanel::KickPlayer(actor); }
void ModPlayerRow::clkMute() { RoomModPanel::MutePlayer(actor); }
