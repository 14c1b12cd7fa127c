/*
 * Runs the panel of the joined room: its map and settings, the start button, the tabs and the
 * chat. OnEnable reads the map descriptor into floorFileInfo, and refresh asks Readiness whether
 * this player's copy fits, labels the button and publishes the result as GOT_MAP. PrepareLoad then
 * writes the chosen path into the statics of SaveLoadMap and GameScr. On start the master goes
 * through clkStart and LoadScene, while OnLoadScene prepares each player's own copy. Chat leaves
 * through SendLine and comes in through SendText.
 */
#include "menus/RoomMenuScr.h"

#include <nlohmann/json.hpp>

#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "mapdata/SaveLoadMap.h"
#include "menus/MenuScr.h"
#include "menus/MyButtonController.h"
#include "menus/MyToggleButtonScr.h"
#include "menus/ChatInputManager.h"
#include "menus/InEngine.h"
#include "menus/MapTransfer.h"
#include "menus/ModeratorCommandSystem.h"
#include "menus/MenuPVScr.h"
#include "menus/PlayerListMenuScr.h"
#include "menus/RoomPlayerMessage.h"
#include "multiplayer/RoomProps.h"
#include "online/LevelUploader.h"
#include "online/PlayerAccount.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/Routine.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "platform/ui/ScreenKeyboard.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Utf8.h"

QX_COMPONENT(RoomMenuScr) {
    r.field("plms", &RoomMenuScr::plms)
        .field("start", &RoomMenuScr::start)
        .field("_nowLevel", &RoomMenuScr::_nowLevel)
        .field("_roomText", &RoomMenuScr::_roomText)
        .field("_playerText", &RoomMenuScr::_playerText)
        .field("isHeroIntersection", &RoomMenuScr::isHeroIntersection)
        .field("isHideRoom", &RoomMenuScr::isHideRoom)
        .field("chatGo", &RoomMenuScr::chatGo)
        .field("playerListGo", &RoomMenuScr::playerListGo)
        .field("modGo", &RoomMenuScr::modGo)
        .field("modTab", &RoomMenuScr::modTab)
        .field("messagePrefab", &RoomMenuScr::messagePrefab)
        .field("messageContainer", &RoomMenuScr::messageContainer)
        .field("chatik", &RoomMenuScr::chatik)
        .field("chatBtn", &RoomMenuScr::chatBtn)
        .field("muteChatBtn", &RoomMenuScr::muteChatBtn)
        .field("inputManager", &RoomMenuScr::inputManager)
        .method("refresh", &RoomMenuScr::refresh)
        .method("clkStart", &RoomMenuScr::clkStart)
        .method("LoadScene", &RoomMenuScr::LoadScene)
        .method("changedInter", &RoomMenuScr::changedInter)
        .method("changedHide", &RoomMenuScr::changedHide)
        .method("checkMaps", &RoomMenuScr::checkMaps)
        .method("clkLeave", &RoomMenuScr::clkLeave)
        .method("clkShowChat", &RoomMenuScr::clkShowChat)
        .method("clkShowPlayers", &RoomMenuScr::clkShowPlayers)
        .method("clkShowMod", &RoomMenuScr::clkShowMod)
        .method("clkChat", &RoomMenuScr::clkChat)
        .method("ClickMute", &RoomMenuScr::ClickMute)
        .method("ClearMessages", &RoomMenuScr::ClearMessages)
        .method("SendLine", &RoomMenuScr::SendLine);
}

qx::NetService& RoomMenuScr::Net() const {
    return qx::NetModule::Of(*gameObject()->engine());
}

void RoomMenuScr::Awake() {
    instance = this;
    sub = Net().Subscribe(*this);
}

void RoomMenuScr::OnDestroy() {
    sub.Reset();
    if (instance.get() == this) instance = nullptr;
}

// Gives null both outside a room and for a missing key. The pointer leads into the room's own
// property table, so use it at once and do not keep it.
const qx::NetValue* RoomMenuScr::RoomProp(const std::string& key) const {
    const qx::NetRoom* room = Net().CurrentRoom();
    if (!room) return nullptr;
    auto it = room->props.find(key);
    return it == room->props.end() ? nullptr : &it->second;
}

void RoomMenuScr::OnEnable() {
    qx::NetService& net = Net();
    const qx::NetRoom* room = net.CurrentRoom();
    if (_roomText) _roomText->text = room ? room->name : std::string();
    if (const qx::NetValue* mode = RoomProp(RoomProps::MODE)) GameScr::mode = mode->asInt();
    floorFileInfo.reset();
    // There are three outcomes: a valid descriptor is used, a refused one leaves floorFileInfo
    // empty, so the map counts as missing and the label shows "?", and an absent one falls back to
    // a custom map built from nowMap.
    if (const qx::NetValue* info = RoomProp(RoomProps::FLOOR_FILE_INFO)) {
        floorFileInfo = MapTransfer::CheckedInfo(info->asString());
        if (!floorFileInfo) qx::Log::Warning("RoomMenuScr: the room's map descriptor has no shape a room uses: refused");
    } else {
        FloorFileInfo own;
        own.floorType = FloorType::custom_map;
        own.path = nowMap;
        own.floorName = nowMap;
        floorFileInfo = own;
    }
    if (const qx::NetValue* inter = RoomProp(RoomProps::IS_HERO_INTERSECTION); inter && isHeroIntersection)
        isHeroIntersection->SetIsOnWithoutNotify(inter->asBool());
    setPlayers(static_cast<int>(net.Players().size()));
    clkShowPlayers();
    if (modTab) modTab->SetActive(ModeratorCommandSystem::IsModerator());
    // SetInfo also stores the path in nowMap, which the fallback above uses the next time the
    // panel opens without a descriptor.
    if (floorFileInfo) SetInfo(*floorFileInfo);
    else if (_nowLevel) _nowLevel->text = "?";
    refresh();
    ApplyChatButtons();
}

void RoomMenuScr::Start() {
    if (ChatInputManager* input = inputManager.get()) {
        input->OnMessageSent.AddListener([this](const std::string& text) { SendLine(text); });
        subscribedInput = true;
    }
}

void RoomMenuScr::OnDisable() {
    // Stopping the coroutines ends a pending keyboard wait before the keyboard closes, so a closed
    // panel cannot send its text.
    StopAllCoroutines();
    if (keyboard) keyboard->Close();
    keyboard.reset();
}

void RoomMenuScr::ApplyChatButtons() {
    // A chat block forces the mute in memory and hides both buttons; the saved "muteChat"
    // preference is not touched.
    if (MyConst::blockChat) {
        MyConst::muteChat = true;
        if (chatBtn) chatBtn->SetActive(false);
        if (muteChatBtn) muteChatBtn->gameObject()->SetActive(false);
        return;
    }
    if (muteChatBtn) {
        muteChatBtn->gameObject()->SetActive(true);
        muteChatBtn->SetIsOnWithoutNotify(MyConst::muteChat);
    }
    if (chatBtn) chatBtn->SetActive(!MyConst::muteChat);
}

void RoomMenuScr::Update() {
    timer -= qx::Time::deltaTime;
    if (timer >= 0) return;
    // The room's toggle and the rows' map icons are polled about once a second.
    timer = 1;
    if (const qx::NetValue* inter = RoomProp(RoomProps::IS_HERO_INTERSECTION); inter && isHeroIntersection)
        isHeroIntersection->SetIsOnWithoutNotify(inter->asBool());
    checkMaps();
}

void RoomMenuScr::SetInfo(const FloorFileInfo& info) {
    if (_nowLevel) _nowLevel->text = info.floorName;
    nowMap = info.path;
}

void RoomMenuScr::setPlayers(int players) {
    const qx::NetRoom* room = Net().CurrentRoom();
    if (_playerText) _playerText->text = std::to_string(players) + "/" + std::to_string(room ? room->maxPlayers : 0);
}

void RoomMenuScr::checkMaps() {
    if (plms) plms->showGotMap();
}

void RoomMenuScr::SetStartText(const std::string& key, const std::string& suffix) {
    if (start) start->SetText(qx::Localization::GetText(key) + suffix);
}

// Looks for a local file whose hash equals the room's MAP_HASH and returns its name. It tries the
// descriptor's path first and, for custom maps, then the name under which a received map is
// stored. anyCopy tells the caller whether some file existed even though none matched; without a
// room hash nothing can match.
std::optional<std::string> RoomMenuScr::MatchingCopy(bool& anyCopy) {
    anyCopy = false;
    if (!floorFileInfo) return std::nullopt;
    std::string hash;
    if (const qx::NetValue* h = RoomProp(RoomProps::MAP_HASH)) hash = h->asString();
    std::vector<std::string> candidates{floorFileInfo->path};
    if (floorFileInfo->floorType == FloorType::custom_map)
        if (const qx::NetValue* map = RoomProp(RoomProps::MAP))
            if (auto received = MapTransfer::ReceivedName(map->asString())) candidates.push_back(*received);
    for (const std::string& name : candidates) {
        try {
            if (!MyFileManager::isExists(name)) continue;
            // Set before the file is read, so a copy that exists but cannot be read counts as
            // differing, not as missing.
            anyCopy = true;
            if (!hash.empty() && MyFunc::CreateHash(MyFileManager::readFile(name)) == hash) return name;
        } catch (const std::exception& e) {
            // A failure on one name is logged and the search goes on with the next.
            qx::Log::Warning(std::string("RoomMenuScr: ").append(e.what()));
        }
    }
    return std::nullopt;
}

// Returns the GOT_MAP value for this player and, as a side effect, sets readyPath to the file to
// load. readyPath is cleared first, so it is never left over from an earlier check.
int RoomMenuScr::Readiness() {
    qx::NetService& net = Net();
    readyPath.clear();
    if (!floorFileInfo) return RoomProps::MAP_MISSING;
    // The master's own file is the reference, so it is ready without a hash comparison.
    if (net.IsMasterClient()) {
        readyPath = floorFileInfo->path;
        return RoomProps::MAP_READY;
    }
    // Ready with readyPath left empty: a hard level is loaded as a scene named by the descriptor,
    // not from a map file.
    if (floorFileInfo->floorType == FloorType::hard_level) return RoomProps::MAP_READY;
    bool anyCopy = false;
    if (auto match = MatchingCopy(anyCopy)) {
        readyPath = *match;
        return RoomProps::MAP_READY;
    }
    return anyCopy ? RoomProps::MAP_DIFFERS : RoomProps::MAP_MISSING;
}

void RoomMenuScr::refresh() {
    qx::NetService& net = Net();
    // A working copy of the local player's properties; only the GOT_MAP entry is sent below.
    _myProp = net.LocalPlayer().props;
    const bool master = net.IsMasterClient();
    const int got = Readiness();
    if (master)
        SetStartText("menu_start");
    else if (got == RoomProps::MAP_READY)
        SetStartText("menu_all_exit");
    else if (got == RoomProps::MAP_DIFFERS)
        SetStartText("menu_all_update");
    else
        SetStartText("menu_all_download", "?");
    // The load statics are filled before the others are told that this player is ready.
    if (got == RoomProps::MAP_READY) PrepareLoad();
    _myProp[RoomProps::GOT_MAP] = qx::NetValue(got);
    net.SetPlayerProperties({{RoomProps::GOT_MAP, qx::NetValue(got)}}, true);
}

void RoomMenuScr::PrepareLoad() {
    if (!floorFileInfo || floorFileInfo->floorType == FloorType::hard_level || readyPath.empty()) return;
    FloorFileInfo info = *floorFileInfo;
    // The matching copy may be stored under another name than the descriptor's path, so the path
    // is replaced before the info is handed on.
    info.path = readyPath;
    SaveLoadMap::loadMapInfo = info;
    SaveLoadMap::loadMap = readyPath;
    GameScr::loadMapInfo = info;
}

void RoomMenuScr::clkStart() {
    qx::NetService& net = Net();
    if (!net.InRoom() || !floorFileInfo) return;
    // Uses the last published state instead of hashing the files again; a player without the
    // property counts as missing the map.
    const int own = [&] {
        auto it = net.LocalPlayer().props.find(RoomProps::GOT_MAP);
        return it == net.LocalPlayer().props.end() ? RoomProps::MAP_MISSING : it->second.asInt();
    }();
    if (net.IsMasterClient()) {
        net.PublishPlayerProperties();
        // The master starts only when every row reports the map; without a player list the start
        // is refused too.
        if (plms && plms->isAllPlayersHaveMap(false)) LoadScene();
        else MenuScr::errorMsg("SOME ONE NOT READY");
        return;
    }
    if (floorFileInfo->floorType == FloorType::hard_level) return;
    if (own == RoomProps::MAP_READY) {
        net.PublishPlayerProperties();
        return;
    }
    if (floorFileInfo->floorType != FloorType::from_lift) {
        // Custom maps are not fetched from the web service; the request goes out through the local
        // MenuPVScr.
        if (MenuPVScr* pv = MenuPVScr::Local(*gameObject()->engine())) pv->callWantDownload();
        return;
    }
    LevelUploader* uploader = LevelUploader::instance.get();
    if (!uploader) {
        MenuScr::errorMsg("The floor cannot be downloaded now");
        return;
    }
    FloorInfo floor;
    floor.id = floorFileInfo->floor_id;
    // The download can outlive the panel, so the callback tests a Ref. Its refresh compares the
    // new file with the room's hash and publishes the result.
    qx::Ref<RoomMenuScr> self(this);
    uploader->Post_DownloadMap(floor, [self] { if (RoomMenuScr* r = self.get()) r->refresh(); }, true);
}

void RoomMenuScr::LoadScene() {
    qx::NetService& net = Net();
    if (!net.IsMasterClient() || !floorFileInfo) return;
    // The room's open flag is passed back as it was; only the second flag follows the hide toggle.
    if (const qx::NetRoom* room = net.CurrentRoom()) net.SetRoomFlags(room->isOpen, !isGameHide);
    if (floorFileInfo->floorType == FloorType::hard_level) {
        MenuScr::SetGameState(GameState::Hard_level);
        net.LoadScene(qx::NetValue(floorFileInfo->path));
        return;
    }
    // Set here because PrepareLoad does nothing while readyPath is empty.
    readyPath = floorFileInfo->path;
    PrepareLoad();
    // The game state and the load statics are in place before the network is told to load the
    // scene.
    MenuScr::SetGameState(GameState::Custom_map);
    net.LoadScene(qx::NetValue(std::string("LoadMap")));
}

void RoomMenuScr::OnLoadScene(const qx::NetValue& scene, bool) {
    // Every player of the room follows the master's load with the copy it found ready.
    if (!gameObject()->activeInHierarchy() || !floorFileInfo) return;
    if (floorFileInfo->floorType == FloorType::hard_level) {
        MenuScr::SetGameState(GameState::Hard_level);
        return;
    }
    // Other scene names are ignored, so they leave the prepared map and the game state alone.
    if (scene.asString() != "LoadMap") return;
    // Checked afresh, because the files may have changed since the last refresh, for example
    // through a finished download.
    Readiness();
    PrepareLoad();
    MenuScr::SetGameState(GameState::Custom_map);
    // With an empty readyPath, PrepareLoad returned without touching SaveLoadMap, so loadMap still
    // holds what was prepared last.
    if (readyPath.empty()) {
        // Never a stale map of an earlier game: the level comes up empty rather than wrong.
        SaveLoadMap::loadMap.clear();
        qx::Log::Warning("RoomMenuScr: the room starts without this player's copy of its map");
    }
}

void RoomMenuScr::changedInter() {
    qx::NetService& net = Net();
    // Only the master may write this setting; the other players' toggles return to the room's
    // value at the next poll in Update.
    if (!net.IsMasterClient() || !isHeroIntersection) return;
    net.SetRoomProperties({{RoomProps::IS_HERO_INTERSECTION, qx::NetValue(isHeroIntersection->isOn)}});
}

void RoomMenuScr::changedHide() {
    // Only remembered here; it reaches the room when the master starts the game in LoadScene.
    if (isHideRoom) isGameHide = isHideRoom->isOn;
}

void RoomMenuScr::clkLeave() {
    if (MenuScr* menu = InEngine<MenuScr>(*gameObject()->engine())) menu->clkLeaveRoom();
    else Net().LeaveRoom();
}

// Shows one area and hides the others; a null area hides them all.
void RoomMenuScr::ShowArea(qx::GameObject* area) {
    for (qx::GameObject* go : {chatGo.get(), playerListGo.get(), modGo.get()})
        if (go) go->SetActive(go == area);
}

void RoomMenuScr::clkShowChat() { ShowArea(chatGo.get()); }
void RoomMenuScr::clkShowPlayers() { ShowArea(playerListGo.get()); }

void RoomMenuScr::clkShowMod() {
    // Tested again on the click, since OnEnable set the tab's visibility only when the panel
    // opened.
    if (ModeratorCommandSystem::IsModerator()) ShowArea(modGo.get());
}

void RoomMenuScr::OnRoomPropertiesUpdate(const qx::NetProps& changed) {
    if (!gameObject()->activeInHierarchy()) return;
    // A new hash can turn a matching copy into a differing one, so readiness is worked out again.
    // A closed panel can skip this, as OnEnable refreshes it.
    if (changed.contains(RoomProps::MAP_HASH) || changed.contains(RoomProps::FLOOR_FILE_INFO)) refresh();
}

void RoomMenuScr::OnMasterClientSwitched(const qx::NetPlayer&) {
    // A new master is ready at once; everybody's master sign moves with the row.
    if (!gameObject()->activeInHierarchy()) return;
    if (plms) plms->FindMaster();
    refresh();
}

// ---- chat

namespace {
std::string Trimmed(std::string_view s) {
    const auto* ws = " \t\r\n\f\v";
    const size_t b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    const size_t e = s.find_last_not_of(ws);
    // Both ends are inclusive, hence the + 1: for "  hi " b is 2 and e is 3, which takes two
    // characters.
    return std::string(s.substr(b, e - b + 1));
}

// At most `max` code points of valid UTF-8; none for text that does not decode.
std::optional<std::string> Bounded(std::string_view s, size_t max) {
    // Text that Sanitize would alter is refused whole instead of being repaired.
    if (qx::utf8::Sanitize(s) != s) return std::nullopt;
    if (qx::utf8::CodePointCount(s) <= max) return std::string(s);
    // The limit counts code points, not bytes: "éa" is three bytes but two code points. Cutting at
    // the offset of a code point never splits a character.
    return std::string(s.substr(0, qx::utf8::OffsetOf(s, max)));
}

// Both parameters are taken by value because the coroutine outlives the call: the shared pointer
// keeps the keyboard alive after the panel drops its own, and the Ref shows whether the panel
// still exists.
qx::Routine WaitForKeyboard(qx::Ref<RoomMenuScr> panel, std::shared_ptr<qx::ScreenKeyboard> keyboard) {
    co_await qx::Until{[keyboard] { return keyboard->status() == qx::ScreenKeyboard::Status::Done; }};
    if (RoomMenuScr* p = panel.get()) p->SendLine(keyboard->text);
}
} // namespace

void RoomMenuScr::clkChat() {
    if (MyConst::muteChat) return;
    if (!PlayerAccount::IsLogin()) {
        MenuScr::errorMsg("You must login to chat!");
        return;
    }
    keyboard = qx::ScreenKeyboard::Open("", false, static_cast<int>(MAX_LINE));
    StartCoroutine(WaitForKeyboard(qx::Ref<RoomMenuScr>(this), keyboard));
}

std::optional<std::string> RoomMenuScr::ChatLine(std::string_view text) {
    // Trimmed before it is bounded, so that surrounding blanks do not use up the length limit.
    const std::string line = Trimmed(text);
    if (line.empty()) return std::nullopt;
    return Bounded(line, MAX_LINE);
}

// The common way out for lines from the screen keyboard and from the chat input. Blank or
// undecodable text is dropped silently.
void RoomMenuScr::SendLine(const std::string& text) {
    auto line = ChatLine(text);
    if (!line) return;
    if (MenuPVScr* pv = MenuPVScr::Local(*gameObject()->engine())) pv->CallSendMessageToChat(*line);
}

qx::Color RoomMenuScr::ColorFromHashtable(const qx::NetProps& table, const std::string& key) {
    // For the key "body" it reads "body_r", "body_g" and "body_b"; the alpha is fixed at 1.
    return {RoomProps::Channel(table, key + "_r"), RoomProps::Channel(table, key + "_g"),
            RoomProps::Channel(table, key + "_b"), 1.f};
}

// Shows a received chat line as a bubble on the sender's row and as an entry in the chat. It is
// dropped while chat is muted, when the sender is not in the room or is muted by the moderator
// tools, and when the text is not valid UTF-8.
void RoomMenuScr::SendText(int sender, const std::string& msg) {
    if (MyConst::muteChat) return;
    const qx::NetPlayer* player = Net().FindPlayer(sender);
    if (!player) return;
    if (ModeratorCommandSystem* mod = InEngine<ModeratorCommandSystem>(*gameObject()->engine()); mod && mod->IsMuted(sender))
        return;
    // Bounded again on receipt, because ChatLine ran only on the sender's side.
    auto text = Bounded(msg, MAX_LINE);
    if (!text) return;
    std::string nick = Bounded(player->nickName, 64).value_or("");
    // A nickname that is empty or does not decode, or a block on nicknames, gives a neutral name:
    // sender 7 becomes "Player_7".
    if (nick.empty() || MyConst::blockNickNames) nick = "Player_" + std::to_string(sender);
    if (plms) plms->ShowChatMessage(sender, *text);
    // Entries destroyed elsewhere are dropped first, so messages.back() can be dereferenced in the
    // next test.
    std::erase_if(messages, [](const qx::Ref<RoomPlayerMessage>& m) { return !m; });
    // Only the newest entry is compared: "hi", "hi" from one player makes one entry, "hi", "yo",
    // "hi" makes three. The bubble was already shown, so a repeat is still seen there.
    if (!messages.empty() && messages.back()->GetNick() == nick && messages.back()->GetText() == *text) return;
    auto* entry = MakeRow<RoomPlayerMessage>(*gameObject()->engine(), messagePrefab,
                                             messageContainer ? messageContainer.get() : gameObject());
    if (!entry) return;
    std::string skin;
    if (auto it = player->props.find(RoomProps::SKIN); it != player->props.end() && it->second.is(qx::NetValue::Kind::String))
        skin = it->second.asString();
    entry->AssignMessage(skin, ColorFromHashtable(player->props, "body"), ColorFromHashtable(player->props, "pants"), nick,
                         *text);
    messages.emplace_back(entry);
    // The oldest entries go first; each object is destroyed before its ref is erased, and the rest
    // are restacked afterwards.
    while (messages.size() > MAX_MESSAGES) {
        if (RoomPlayerMessage* old = messages.front().get()) gameObject()->engine()->Destroy(old->gameObject());
        messages.erase(messages.begin());
    }
    StackRows(messageContainer.get(), CHAT_ROW);
    if (chatik) chatik->SetActive(true);
}

void RoomMenuScr::ClickMute(bool isOn) {
    qx::Log::Debug("ClickMute");
    MyConst::muteChat = isOn;
    // Saved at once, unlike the forced mute in ApplyChatButtons. Lines that arrive while muted are
    // dropped in SendText and do not appear after unmuting.
    qx::PlayerPrefs::SetInt("muteChat", isOn ? 1 : 0);
    if (chatBtn) chatBtn->SetActive(!isOn);
}

void RoomMenuScr::ClearMessages() {
    for (auto& m : messages)
        if (RoomPlayerMessage* entry = m.get()) gameObject()->engine()->Destroy(entry->gameObject());
    messages.clear();
    // Hidden along with the last entry; SendText shows it again when the next one is added.
    if (chatik) chatik->SetActive(false);
}
