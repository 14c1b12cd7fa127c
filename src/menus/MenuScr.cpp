/*
 * Runs the main menu from scene load to teardown. Awake sets up folders and settings, then reads
 * the shared MyConst::gameState and GameUIScr::fromGame to choose the window the player returns
 * to; Start does what has to wait, such as filling a reopened floor window. The button handlers
 * mostly switch windows through Show, while takeNickName keeps the input field, the stored
 * preference and the network service on one nickname. Web service messages, map imports and the
 * menu's own notices end in ShowBox, which works from static code because it looks up the current
 * engine itself.
 */
#include "menus/MenuScr.h"

#include <filesystem>

#include <cctype>
#include <nlohmann/json.hpp>

#include "foundation/DeveloperCheats.h"
#include "foundation/LocTextScr.h"
#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "mapdata/DeepLinkProcessor.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "mapdata/SaveLoadMap.h"
#include "menus/FloorWindow.h"
#include "menus/InfoFromServerScr.h"
#include "menus/MyErrorMsgScr.h"
#include "menus/ScreenBridge.h"
#include "multiplayer/MyNetCon.h"
#include "online/PlayGameServices.h"
#include "online/PlayerAccount.h"
#include "online/WebRecords.h"
#include "online/WebRequest.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Screen.h"
#include "platform/Storage.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "presentation/sound/MyMusicBox.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace fs = std::filesystem;

QX_COMPONENT(MenuScr) {
    // These strings are how members are reached by name: MenuRelay passes on a button's method
    // name, and Invoke is given "changeFromGame" and "loadStoryScene". The compiler does not check
    // them, so a renamed method has to change here and at such callers together.
    r.field("menu", &MenuScr::menu)
        .field("options", &MenuScr::options)
        .field("room", &MenuScr::room)
        .field("createRoom", &MenuScr::createRoom)
        .field("searchRoom", &MenuScr::searchRoom)
        .field("customiseRoom", &MenuScr::customiseRoom)
        .field("story", &MenuScr::story)
        .field("levels", &MenuScr::levels)
        .field("constructor", &MenuScr::constructor)
        .field("black", &MenuScr::black)
        .field("lift", &MenuScr::lift)
        .field("floorW", &MenuScr::floorW)
        .field("_nickName", &MenuScr::_nickName)
        .field("_searchRoom", &MenuScr::_searchRoom)
        .field("screenBridge", &MenuScr::screenBridge)
        .field("removeSoundFromStart", &MenuScr::removeSoundFromStart)
        .field("changeOfflineMode", &MenuScr::changeOfflineMode)
        .method("OpenWindow", &MenuScr::OpenWindow)
        .method("takeNickName", &MenuScr::takeNickName)
        .method("clkStart", &MenuScr::clkStart)
        .method("clkOptions", &MenuScr::clkOptions)
        .method("clkCreateRoom", &MenuScr::clkCreateRoom)
        .method("clkSearchRoom", &MenuScr::clkSearchRoom)
        .method("clkCustomise", &MenuScr::clkCustomise)
        .method("clkConstructor", &MenuScr::clkConstructor)
        .method("clkBack", &MenuScr::clkBack)
        .method("clkLift", &MenuScr::clkLift)
        .method("clkJoinRoom", &MenuScr::clkJoinRoom)
        .method("clkFindRandomRoom", &MenuScr::clkFindRandomRoom)
        .method("clkLeaveRoom", &MenuScr::clkLeaveRoom)
        .method("clkReconnect", &MenuScr::clkReconnect)
        .method("clkOffline", &MenuScr::clkOffline)
        .method("clkLang", &MenuScr::clkLang)
        .method("ClkDeleteDownloadedFloors", &MenuScr::ClkDeleteDownloadedFloors)
        .method("clkPrivacyPolicy", &MenuScr::clkPrivacyPolicy)
        .method("clkAchivements", &MenuScr::clkAchivements)
        .method("clkCRUK", &MenuScr::clkCRUK)
        .method("clkErase", &MenuScr::clkErase)
        .method("StartGame", &MenuScr::StartGame)
        .method("StartStory", &MenuScr::StartStory)
        .method("loadStoryScene", &MenuScr::loadStoryScene)
        .method("ClkContinue", &MenuScr::ClkContinue)
        .method("clkStory", &MenuScr::clkStory)
        .method("clkStartGame", &MenuScr::clkStartGame)
        .method("StartEditor", &MenuScr::StartEditor)
        .method("clkEditMyFloor", &MenuScr::clkEditMyFloor)
        .method("clkEditFirstFloor", &MenuScr::clkEditFirstFloor)
        .method("PlayCustomMap", &MenuScr::PlayCustomMap)
        .method("clkPlayFirstFloor", &MenuScr::clkPlayFirstFloor)
        .method("changeFromGame", &MenuScr::changeFromGame);
}

namespace {
constexpr float MSG_LIFETIME = 1.f;

// A message box from its template under the scene's first canvas.
void ShowBox(std::string_view templatePath, const std::string& text) {
    qx::Log::Debug(std::string("message box: ").append(text));
    qx::Engine* engine = qx::Engine::Current();
    if (!engine) return;
    qx::Canvas* canvas = nullptr;
    // Nested canvases are passed over, so the box hangs under a root canvas and not inside one of
    // the windows.
    for (qx::Canvas* c : engine->FindObjectsOfType<qx::Canvas>())
        if (c->isRootCanvas()) {
            canvas = c;
            break;
        }
    // With no root canvas the text still goes to the log, so the message leaves a trace.
    if (!canvas) {
        qx::Log::Info(std::string("message: ").append(text));
        return;
    }
    qx::GameObject* box = engine->Instantiate(templatePath, canvas->transform());
    if (!box) return;
    // Box templates come in two kinds. One carries MyErrorMsgScr and takes text and lifetime in a
    // single call; the other gets its first Text filled in and the lifetime sent to its "act"
    // method as a JSON number.
    if (auto* msg = box->GetComponent<MyErrorMsgScr>()) {
        msg->setText(text, MSG_LIFETIME);
        return;
    }
    if (auto* label = box->GetComponentInChildren<qx::Text>()) label->text = text;
    box->SendMessage("act", qx::MethodArgs{nlohmann::json(MSG_LIFETIME)});
}
} // namespace

// ---- start-up

void MenuScr::Awake() {
    if (removeSoundFromStart) {
        MyConst::isSound = false;
        MyConst::isMusic = false;
    }
    // Mode 0 makes StartGame load a level locally; with another value it would go through a
    // network room.
    GameScr::mode = 0;
    instance = this;
    // The web service's messages reach the player in the menu's boxes.
    WebRequest::SetMessageSink([](std::string_view text, bool isError) {
        // The lambda captures nothing and calls static methods, so it holds no pointer to this
        // controller.
        if (isError) errorMsg(std::string(text));
        else SimpleMsg(std::string(text));
    });
    // A map another app handed over is announced wherever the player is in the menu.
    importListener = DeepLinkProcessor::Imported().AddListener(
        [](const std::string&, const std::string& message) { SimpleMsg(message); });
    // The position in this list is the number OpenWindow takes: menu is 0, story 6, levels 7,
    // constructor 8. It must be filled before ReactToPreviousGame, which opens windows by number;
    // reordering it would silently change which window opens.
    allWindows = {menu,          options, room,   createRoom,  searchRoom,
                  customiseRoom, story,   levels, constructor, black};
    // Subscribed before the LeaveRoom further down, so that the room events it causes can reach
    // this controller.
    sub = Net().Subscribe(*this);
    PrepareFolders();
    ReadSettings();
    // The old state is taken first because ReactToPreviousGame resets gameState to Menu.
    const GameState last = MyConst::gameState;
    ReactToPreviousGame(last);
    if (Net().InRoom()) Net().LeaveRoom();
    Net().SetPlayerProperties({{"gotMap", qx::NetValue(1)}}, false);
    // The flag stays up for one more second on purpose: ReactToPreviousGame has just read it, and
    // OnJoinedRoom uses it to leave a room whose join arrives late from the finished game.
    if (GameUIScr::fromGame) Invoke("changeFromGame", 1.f);
}

void MenuScr::OnEnable() {
    if (!_nickName) return;
    const std::string current = Net().LocalPlayer().nickName;
    // An empty nickname in the service does not wipe what the field already holds.
    if (!current.empty()) _nickName->text = current;
}

void MenuScr::Update() {
    // The back key leaves the game from the main window only.
    if (qx::Input::GetKeyDown(qx::KeyCode::Escape) && Shown(menu)) qx::Application::quitRequested = true;
}

void MenuScr::Start() {
    PlayGameServices::CheckStoryStars();
    if (MyMusicBox* music = MyMusicBox::instance.get()) music->Refresh();
    // ReactToPreviousGame left the id here during Awake and has already shown the window; this
    // call fills it. The id is dropped afterwards even if no FloorWindow was found.
    if (reopenFloorId > 0)
        if (FloorWindow* fw = floorW ? floorW->GetComponent<FloorWindow>() : nullptr) fw->ShowAndUpdateInfo(reopenFloorId);
    reopenFloorId = -1;
}

void MenuScr::OnDestroy() {
    sub.Reset();
    DeepLinkProcessor::Imported().RemoveListener(importListener);
    // A newer menu may have put itself into instance before this one is destroyed. The check keeps
    // the old menu from clearing the new one's reference and message sink.
    if (instance.get() == this) {
        instance = nullptr;
        WebRequest::SetMessageSink({});
    }
}

qx::NetService& MenuScr::Net() const {
    // The service is looked up through this object's own engine, not through Engine::Current.
    return qx::NetModule::Of(*gameObject()->engine());
}

void MenuScr::PrepareFolders() {
    const fs::path data = qx::Storage::DataFolder();
    MyConst::PATH_TO_MAPS = (data / "maps").string();
    qx::Log::Info("Map: " + MyConst::PATH_TO_MAPS);
    MyConst::PATH_TO_MY_OBJECT = (data / "myobject").string();
    // The root has to be set before the checks below, because names such as "myfloor/-1" are given
    // relative to the maps folder.
    MyFileManager::root() = MyConst::PATH_TO_MAPS;
    for (const fs::path& folder :
         {data / "maps" / "myfloor", data / "maps" / "otherfloor", data / "myobject"})
        if (!MyFileManager::FolderIsExist(folder)) MyFileManager::createFolder(folder);
    // The own floor was once kept as "myfloor/map".
    try {
        // Renames only when the new name is still free, so a floor already stored as "myfloor/-1"
        // is not replaced by the old file.
        if (!MyFileManager::isExists("myfloor/-1") && MyFileManager::isExists("myfloor/map"))
            MyFileManager::changeFileName("myfloor/map", "myfloor/-1");
    } catch (const FileStoreError& e) {
        qx::Log::Warning(std::string("MenuScr: the old own floor stays where it is: ").append(e.what()));
    }
    // Also covers a rename that failed above: the player still gets an own floor to edit.
    if (!MyFileManager::isExists("myfloor/-1")) CreateMyFloor("-1");
    // The preference remembers that the floor was handed out once, so a player who deletes it does
    // not get it back at the next start. A file already there is left untouched.
    if (qx::PlayerPrefs::GetInt("MyFirstFloor", 0) == 0 && !MyFileManager::isExists(MY_FIRST_FLOOR)) {
        const auto text = qx::Content::ReadText(MY_FIRST_FLOOR_ASSET);
        if (!text) {
            qx::Log::Error(std::string("MenuScr: no text asset ").append(MY_FIRST_FLOOR_ASSET));
        } else {
            try {
                MyFileManager::createFile(MY_FIRST_FLOOR, *text, true);
                // Set only after createFile returned without throwing; a failed write is therefore
                // tried again at the next start.
                qx::PlayerPrefs::SetInt("MyFirstFloor", 1);
            } catch (const FileStoreError& e) {
                qx::Log::Warning(std::string("MenuScr: ").append(e.what()));
            }
        }
    }
}

void MenuScr::CreateMyFloor(const std::string& floorName) {
    const std::string name = "myfloor/" + floorName;
    // An existing floor is kept, so calling this again does not overwrite the player's work.
    if (MyFileManager::isExists(name)) return;
    const auto text = qx::Content::ReadText(MY_FLOOR_ASSET);
    if (!text) {
        qx::Log::Error(std::string("MenuScr: no text asset ").append(MY_FLOOR_ASSET));
        return;
    }
    try {
        MyFileManager::createFile(name, *text, true);
    } catch (const FileStoreError& e) {
        qx::Log::Warning(std::string("MenuScr: ").append(e.what()));
        return;
    }
    // Reached only once the floor file is written, so a failed write stores no preview. For floor
    // "-1" the key is PP_NEW_PREVIEW followed by "-1"; an unreadable preview asset is stored as an
    // empty string.
    qx::PlayerPrefs::SetString(MyConst::PP_NEW_PREVIEW + floorName,
                               qx::Content::ReadText(MY_FLOOR_PREVIEW_ASSET).value_or(""));
}

void MenuScr::ReadSettings() {
    const std::string nick = qx::PlayerPrefs::GetString("nick", "");
    if (_nickName) _nickName->text = nick;
    Net().SetNickName(nick);
    MyConst::QUALITY_LEVEL = qx::PlayerPrefs::GetInt("quality_level", 0);
    // Chat is muted only by a stored 1; an absent preference means it is heard.
    MyConst::muteChat = qx::PlayerPrefs::GetInt("muteChat", 0) == 1;
}

void MenuScr::ReactToPreviousGame(GameState last) {
    // Coming back from the lift shows the floor browser first; the floor branch below can still
    // put the floor window up as well.
    if (last == GameState::Lift) {
        Show(lift, true);
        Show(menu, false);
        if (ScreenBridge* bridge = screenBridge.get()) bridge->StartAnim(false);
    }
    MyConst::gameState = GameState::Menu;
    // A floor game just left comes back to its floor's window.
    if (last == GameState::Floor && GameUIScr::fromGame && SaveLoadMap::loadMapInfo &&
        SaveLoadMap::loadMapInfo->floorType == FloorType::from_lift && SaveLoadMap::loadMapInfo->floor_id > 0)
        openFloorId = SaveLoadMap::loadMapInfo->floor_id;
    if (openFloorId > 0) {
        Show(menu, false);
        Show(floorW, true);
        // Asked once the web client of this scene is up.
        reopenFloorId = openFloorId;
        // The id is static and outlives the scene, so it is cleared here; otherwise each later
        // menu start would open the same floor. The return keeps the window choice below from
        // running too.
        openFloorId = -1;
        return;
    }
    // A game left or finished comes back where it was started from.
    if (!GameUIScr::fromGame) return;
    // The numbers are positions in allWindows: 7 is levels, 6 is story, 8 is constructor. Other
    // states leave the windows as they are.
    if (last == GameState::Hard_level) {
        OpenWindow(7);
    } else if (last == GameState::Story) {
        OpenWindow(6);
    } else if (last == GameState::Custom_map) {
        OpenWindow(8);
    }
}

// ---- messages

void MenuScr::SimpleMsg(const std::string& text) {
    ShowBox("menu/SimpleMsg", text);
}

void MenuScr::errorMsg(const std::string& text) {
    ShowBox("menu/ErrorMsg", text);
}

void MenuScr::MessageFromServer(const AddInfo& resp, bool isSuccess) {
    // An empty message opens no box, whether the request succeeded or not.
    if (resp.message.empty()) return;
    // Replies with this code are only logged, even when isSuccess is false.
    if (resp.code == "<INV>") {
        qx::Log::Info(resp.message);
        return;
    }
    if (isSuccess)
        SimpleMsg(resp.message);
    else
        errorMsg(resp.message);
}

int MenuScr::MsgIsError(const std::string& text, bool writeMsg) {
    // Anything shorter than the five-character tag is plain text. The check must come first,
    // because the view below reads five characters without testing the length.
    if (text.size() < 5) return 0;
    const std::string_view head(text.data(), 5);
    // For "<ERR>No room" the head is "<ERR>" and the rest "No room", giving 1. A text that is only
    // the tag leaves an empty rest.
    const std::string rest = text.size() > 5 ? text.substr(5) : std::string();
    if (head == MyConst::SERVER_ERROR_CODE) {
        if (writeMsg) errorMsg(rest);
        return 1;
    }
    if (head == MyConst::SERVER_MESSAGE_CODE) {
        if (writeMsg) SimpleMsg(rest);
        return 2;
    }
    return 0;
}

void MenuScr::SetGameState(GameState state) {
    MyConst::gameState = state;
}

GameState MenuScr::GetGameState() {
    return MyConst::gameState;
}

// ---- windows

void MenuScr::Show(const qx::Ref<qx::GameObject>& window, bool show) {
    // A window that is not assigned is skipped, so callers need no null checks of their own.
    if (qx::GameObject* go = window.get()) go->SetActive(show);
}

bool MenuScr::Shown(const qx::Ref<qx::GameObject>& window) const {
    const qx::GameObject* go = window.get();
    return go && go->activeSelf();
}

void MenuScr::OpenWindow(int number) {
    // A number outside the list hides all ten windows. The lift and floor windows are not in the
    // list, so opening another number does not hide them.
    for (size_t i = 0; i < allWindows.size(); ++i)
        Show(allWindows[i], static_cast<int>(i) == number);
    if (number == FLOOR_WINDOW) Show(floorW, true);
}

std::string MenuScr::OpenWindowName() const {
    for (const auto& w : allWindows)
        if (Shown(w)) return w->name;
    if (Shown(floorW)) return floorW->name;
    if (Shown(lift)) return lift->name;
    return {};
}

void MenuScr::takeNickName() {
    if (!_nickName) return;
    // An empty field becomes a name such as "Player42". It is written back to the field, so the
    // player sees the name that is then saved and sent.
    if (_nickName->text.empty()) _nickName->text = "Player" + std::to_string(qx::Random::Range(0, 999));
    const std::string nick = _nickName->text;
    qx::PlayerPrefs::SetString("nick", nick);
    Net().SetNickName(nick);
    // The operators' test nickname, in a developer run only, while the server state allows it.
    const auto& state = InfoFromServerScr::stateInfo;
    if (!state || state->gameMode != 1) return;
    std::string lower = nick;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The constant is lower case and so is the copy, so capitals typed by the player make no
    // difference. Permit is asked last, only after the name matched. The cast above is needed
    // because tolower is undefined for negative char values.
    if (lower == TEST_NICKNAME && DeveloperCheats::Permit("test nickname"))
        PlayGameServices::Unlock(PlayGameServices::TEST_NICKNAME);
}

void MenuScr::clkStart() {
    Show(menu, false);
    Show(levels, true);
}

void MenuScr::clkOptions() {
    Show(options, true);
    Show(menu, false);
}

void MenuScr::clkCreateRoom() {
    // Offline mode needs no account, so the login is checked only when the player is not offline.
    if (!MyConst::WANT_OFFLINE && !PlayerAccount::IsLogin()) {
        errorMsg("You must login to create room!");
        return;
    }
    // The nickname is settled before the window opens, so a room created there already has a
    // player name.
    takeNickName();
    Show(searchRoom, false);
    Show(createRoom, true);
    Show(menu, false);
}

void MenuScr::clkSearchRoom() {
    Show(searchRoom, true);
    Show(menu, false);
}

void MenuScr::clkCustomise() {
    Show(menu, false);
    Show(customiseRoom, true);
}

void MenuScr::clkConstructor() {
    Show(constructor, true);
    Show(menu, false);
}

void MenuScr::clkBack() {
    // The room and black windows are left out: going back does not leave a room, and OnLeftRoom
    // hides the room window itself.
    for (auto* w : {&constructor, &levels, &customiseRoom, &createRoom, &searchRoom, &options, &story})
        Show(*w, false);
    Show(lift, false);
    Show(floorW, false);
    Show(menu, true);
}

void MenuScr::clkLift() {
    Show(menu, false);
    Show(lift, true);
}

// ---- settings

void MenuScr::clkOffline() {
    MyConst::WANT_OFFLINE = !MyConst::WANT_OFFLINE;
    for (LocTextScr* label : gameObject()->engine()->FindObjectsOfType<LocTextScr>(true))
        if (label->key == "menu_offline_on" || label->key == "menu_offline_off")
            label->SetText(MyConst::WANT_OFFLINE ? "menu_offline_on" : "menu_offline_off");
    // Going online prefers the MyNetCon keeper; only without one does the menu connect directly,
    // with the module's fixed region.
    if (MyConst::WANT_OFFLINE)
        Net().Disconnect();
    else if (MyNetCon* keeper = MyNetCon::instance.get())
        keeper->TryConnect();
    else
        Net().Connect(gameObject()->engine()->Module<qx::NetModule>().fixedRegion);
}

void MenuScr::clkLang(int i) {
    // Number 1 is Russian and any other number falls back to English.
    const std::string code = i == 1 ? "ru" : "en";
    qx::PlayerPrefs::SetString("lang", code);
    // The language has to change before the labels refresh, or they would be refreshed under the
    // old one.
    qx::Localization::SetLanguage(code);
    for (LocTextScr* label : gameObject()->engine()->FindObjectsOfType<LocTextScr>(true))
        label->Refresh();
}

void MenuScr::ClkDeleteDownloadedFloors() {
    const fs::path other = fs::path(MyConst::PATH_TO_MAPS) / "otherfloor";
    MyFileManager::DeleteFolder(other);
    // The empty folder is put back at once, because PrepareFolders would otherwise recreate it
    // only at the next menu start.
    MyFileManager::createFolder(other);
    SimpleMsg("DOWNWLOADED FLOORS ARE DELETED");
}

void MenuScr::clkPrivacyPolicy() {
    if (!qx::Application::OpenURL(MyConst::LINK_PRIVACY_POLICY)) errorMsg("The page could not be opened");
}

void MenuScr::clkAchivements() {
    PlayGameServices* games = PlayGameServices::instance.get();
    if (!games) return;
    // When the service is not active this click only tries to connect; the achievements need
    // another click.
    if (games->isActive)
        games->ShowAchievements();
    else
        games->TryConnect();
}

void MenuScr::clkCRUK() {
    // Flips between two values: above zero becomes -10.35, and zero or below becomes 0.35.
    MyConst::HOOK_STOP_ROTATION = MyConst::HOOK_STOP_ROTATION > 0 ? -10.35f : 0.35f;
}

void MenuScr::clkErase() {
    // Resets the ten keys numbered 0 to 9. They share the CM prefix with the challenge scene
    // names, but only preferences change here.
    for (int i = 0; i <= 9; ++i)
        qx::PlayerPrefs::SetInt(MyConst::CM + std::to_string(i), 0);
}

void MenuScr::changeFromGame() {
    GameUIScr::fromGame = false;
}
