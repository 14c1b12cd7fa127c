/*
 * Carries a room's lobby messages between players: map transfer, chat, kicks and a status call.
 * Build makes a lobby object for a network record, and AttachView ties it to the record's view id
 * and owner. Calls go out under that id and arrive in OnRemoteCall, which sorts them by name. For
 * a map, callWantDownload asks the master, sendMap answers with the text in chunks, and getMessage
 * joins, decodes and stores it.
 */
#include "menus/MenuPVScr.h"

#include <filesystem>

#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "menus/MenuScr.h"
#include "menus/InEngine.h"
#include "menus/PlayerListMenuScr.h"
#include "menus/RoomMenuScr.h"
#include "multiplayer/RoomProps.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"

QX_COMPONENT(MenuPVScr) {
    r.method("callWantDownload", &MenuPVScr::callWantDownload)
        .method("callSendMyStatus", &MenuPVScr::callSendMyStatus);
}

qx::NetService& MenuPVScr::Net() const {
    return qx::NetModule::Of(*gameObject()->engine());
}

void MenuPVScr::OnDestroy() {
    viewSub.Reset();
    // Another object may have become the instance since, so it is cleared only if it is still this
    // one.
    if (instance.get() == this) instance = nullptr;
}

void MenuPVScr::AttachView(int viewId, int ownerActor) {
    pv = viewId;
    owner = ownerActor;
    // The id must be set before registering, and the owner before the comparison below, which
    // makes the local player's object the shared instance.
    viewSub = Net().RegisterView(pv, *this);
    if (owner == Net().LocalPlayer().actor) instance = this;
}

void MenuPVScr::callWantDownload() {
    Net().Rpc(pv, "wandDownload", qx::NetTarget::Master(), {qx::NetValue(qx::NetPlayerRef{owner})});
}

void MenuPVScr::sendMap(int player) {
    MenuScr* menu = InEngine<MenuScr>(*gameObject()->engine());
    mes = menu ? menu->compressedString : std::string();
    // Emptied first, so a map that is too long leaves no chunks of an earlier one behind.
    messages = {};
    auto chunks = MapTransfer::Split(mes);
    if (!chunks) {
        qx::Log::Warning("MenuPVScr: the map is " + std::to_string(mes.size()) +
                         " characters compressed, over what a transfer carries; not sent");
        return;
    }
    messages = *chunks;
    // One argument per chunk in slot order; the receiver joins them by position.
    qx::NetArgs args(messages.begin(), messages.end());
    Net().Rpc(pv, "getMessage", qx::NetTarget::Player(player), args);
}

void MenuPVScr::CallSendMessageToChat(std::string text) {
    if (MyConst::muteChat) return;
    Net().Rpc(pv, "SendMessageToChat", qx::NetTarget::All(), {qx::NetValue(std::move(text))});
}

void MenuPVScr::callKickPlayer(int player) {
    Net().Rpc(pv, "kickPlayer", qx::NetTarget::All(), {qx::NetValue(qx::NetPlayerRef{player})});
}

void MenuPVScr::callSendMyStatus() {
    const qx::NetPlayer& me = Net().LocalPlayer();
    auto it = me.props.find(RoomProps::GOT_MAP);
    // A player without the property reports 0.
    const int got = it == me.props.end() ? 0 : it->second.asInt();
    Net().Rpc(pv, "sendMyStatus", qx::NetTarget::All(), {qx::NetValue(qx::NetPlayerRef{me.actor}), qx::NetValue(got)});
}

void MenuPVScr::OnRemoteCall(const qx::NetCall& call) {
    const qx::NetArgs& a = call.args;
    if (call.method == "wandDownload") {
        // Only the master holds the room's map to give; the requester is the sender, whoever it names.
        if (!Net().IsMasterClient() || call.sender == qx::kNoActor) return;
        sendMap(call.sender);
    } else if (call.method == "getMessage") {
        MapTransfer::Chunks chunks;
        for (size_t i = 0; i < chunks.size(); ++i) {
            // Missing chunks stay empty and arguments past the fifth are ignored, but a wrong kind
            // among the first five drops the whole message.
            if (i < a.size() && !a[i].is(qx::NetValue::Kind::String)) return;
            if (i < a.size()) chunks[i] = a[i].asString();
        }
        getMessage(chunks, call.sender);
    } else if (call.method == "SendMessageToChat") {
        if (a.size() != 1 || !a[0].is(qx::NetValue::Kind::String)) return;
        // A line speaks for its sender only, and only a room member's is shown.
        if (call.sender != owner || !Net().FindPlayer(call.sender)) return;
        // Muting is tested on arrival as well as on sending, so a muted player also sees no lines
        // from others.
        if (MyConst::muteChat) return;
        if (RoomMenuScr* room = InEngine<RoomMenuScr>(*gameObject()->engine())) room->SendText(call.sender, a[0].asString());
    } else if (call.method == "kickPlayer") {
        // The kind is tested before asActor reads the value; whether the sender may kick is
        // decided in kickPlayer.
        if (a.size() != 1 || !a[0].is(qx::NetValue::Kind::Player)) return;
        kickPlayer(a[0].asActor(), call.sender);
    }
    // "sendMyStatus" is heard and does nothing.
}

void MenuPVScr::getMessage(const MapTransfer::Chunks& chunks, int sender) {
    qx::NetService& net = Net();
    // Any player can address this call, so a map is taken from the room's current master alone.
    if (sender != net.MasterActor()) {
        qx::Log::Warning("MenuPVScr: a map from actor " + std::to_string(sender) + ", who is not the master, ignored");
        return;
    }
    // The chunks are pieces of one encoded text, so they are joined before decoding.
    getMes = MapTransfer::Join(chunks);
    qx::Log::Debug("getMessage: chunk 4 " + std::to_string(chunks[3].size()) + ", chunk 5 " +
                   std::to_string(chunks[4].size()) + ", all " + std::to_string(getMes.size()));
    std::string why;
    auto bytes = MapTransfer::Decode(getMes, &why);
    if (!bytes) {
        qx::Log::Warning("MenuPVScr: the received map is not written: " + why);
        return;
    }
    qx::Log::Debug("getMessage: " + std::to_string(bytes->size()) + " bytes");
    const qx::NetRoom* room = net.CurrentRoom();
    std::string map;
    if (room)
        if (auto it = room->props.find(RoomProps::MAP); it != room->props.end()) map = it->second.asString();
    // The name comes from the room's properties, not from the message: a room map "arena" is kept
    // as "roommaps/arena". Outside a room the name is empty and is refused here.
    auto name = MapTransfer::ReceivedName(map);
    if (!name) {
        qx::Log::Warning("MenuPVScr: the room's map name cannot name a file; the received map is not written");
        return;
    }
    try {
        const std::filesystem::path folder = std::filesystem::path(MyFileManager::root()) / MapTransfer::ROOM_FOLDER;
        // The folder is made before the file that goes into it; an exception from either step ends
        // in the warning below.
        if (!MyFileManager::FolderIsExist(folder)) MyFileManager::createFolder(folder);
        MyFileManager::createFileAs(MyFileManager::getFullPath(*name), qx::AsText(*bytes));
    } catch (const std::exception& e) {
        qx::Log::Warning(std::string("MenuPVScr: the received map is not written: ").append(e.what()));
        return;
    }
    qx::Engine& engine = *gameObject()->engine();
    // Set after the file is written, so a failed transfer leaves the old text. sendMap reads this
    // same string, so this client can pass the map on if it becomes master.
    if (MenuScr* menu = InEngine<MenuScr>(engine)) menu->compressedString = getMes;
    if (RoomMenuScr* panel = InEngine<RoomMenuScr>(engine)) panel->refresh();
}

void MenuPVScr::kickPlayer(int player, int sender) {
    qx::NetService& net = Net();
    // The call reaches the whole room, and each client checks for itself that it came from the
    // master.
    if (sender != net.MasterActor()) return;
    qx::Engine& engine = *gameObject()->engine();
    RoomMenuScr* panel = InEngine<RoomMenuScr>(engine);
    // The named player leaves the room and sees the message; the others pass the kick to their
    // player list. Both then clear the chat if the room panel exists.
    if (player == net.LocalPlayer().actor) {
        if (MenuScr* menu = InEngine<MenuScr>(engine)) menu->clkLeaveRoom();
        MenuScr::errorMsg("KICK");
    } else if (panel && panel->plms) {
        panel->plms->kickPlayer(player);
    }
    if (panel) panel->ClearMessages();
}

// ---- the room's lobby objects

MenuPVScr* MenuPVScr::Local(qx::Engine& engine) {
    const int me = qx::NetModule::Of(engine).LocalPlayer().actor;
    // An object still without a view id does not count, even if its owner matches.
    for (MenuPVScr* pv : engine.FindObjectsOfType<MenuPVScr>(true))
        if (pv->owner == me && pv->pv != 0) return pv;
    return nullptr;
}

void MenuPVScr::SpawnLocal(qx::Engine& engine) {
    qx::NetService& net = qx::NetModule::Of(engine);
    // A repeated call does nothing while the local player's object exists, so no second network
    // record is made.
    if (Local(engine)) return;
    qx::NetObject record = net.Instantiate(std::string(TEMPLATE), {}, 0, {});
    Build(engine, record);
}

void MenuPVScr::Build(qx::Engine& engine, const qx::NetObject& object) {
    if (object.prefab != TEMPLATE) return;
    // One object per view id: building the same record again would give two receivers for one
    // view.
    for (MenuPVScr* pv : engine.FindObjectsOfType<MenuPVScr>(true))
        if (pv->pv == object.viewId) return;
    qx::GameObject* go = nullptr;
    // A template that cannot be made is logged, and the lobby goes on without that object.
    try {
        go = engine.Instantiate(TEMPLATE);
    } catch (const std::exception& e) {
        qx::Log::Error(std::string("MenuPVScr: cannot build the lobby object: ").append(e.what()));
        return;
    }
    if (!go) return;
    if (auto* pv = go->GetComponent<MenuPVScr>()) pv->AttachView(object.viewId, object.owner);
}

void MenuPVScr::Remove(qx::Engine& engine, int viewId) {
    for (MenuPVScr* pv : engine.FindObjectsOfType<MenuPVScr>(true))
        if (pv->pv == viewId) {
            // Unsubscribed before destruction, so remote calls stop here whenever the object
            // itself goes.
            pv->viewSub.Reset();
            engine.Destroy(pv->gameObject());
        }
}

void MenuPVScr::RemoveAll(qx::Engine& engine) {
    for (MenuPVScr* pv : engine.FindObjectsOfType<MenuPVScr>(true)) {
        pv->viewSub.Reset();
        // The shared instance is cleared now, not left to OnDestroy, so nobody finds an object
        // that is on its way out.
        if (instance.get() == pv) instance = nullptr;
        engine.Destroy(pv->gameObject());
    }
}
