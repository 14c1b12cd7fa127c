// The lobby against the real room server: menus of two or three headless clients, each with an engine
// and a maps folder of its own, create a team room, find it in the room list, join, get ready by the
// map's content hash, receive the master's map, chat, kick, and play the level together.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <thread>

#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/PlayerGOscr.h"
#include "gameplay/SynchMaster.h"
#include "mapdata/SaveLoadMap.h"
#include "menus/CreateRoomWindow.h"
#include "menus/InEngine.h"
#include "menus/MenuPVScr.h"
#include "menus/MenuScr.h"
#include "menus/MenuWindows.h"
#include "menus/ModeratorCommandSystem.h"
#include "menus/MyButtonController.h"
#include "menus/PlayerButtonScr.h"
#include "menus/PlayerListMenuScr.h"
#include "menus/RoomButtonScr.h"
#include "menus/RoomListMenuScr.h"
#include "menus/RoomMenuScr.h"
#include "menus/RoomModPanel.h"
#include "menus/RoomPlayerMessage.h"
#include "multiplayer/GameNetScr.h"
#include "multiplayer/MyNetCon.h"
#include "multiplayer/RoomProps.h"
#include "net/ModeratorAccount.h"
#include "net/NetFixture.h"
#include "net/RoomServerProcess.h"
#include "online/PlayerAccount.h"
#include "platform/Clipboard.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Layers.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "platform/net/EnetLink.h"
#include "platform/net/NetModule.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "gameplay/HeroMoveScr.h"
#include "support/TempDataFolder.h"

namespace fs = std::filesystem;
using qx::test::RoomServerProcess;

namespace {

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// The sample level with stars strewn after it, as many as make its compressed text exactly `chars`
// characters long: stars at random places, then one whose place has as many digits as it takes.
std::string MapCompressingTo(const std::string& level, size_t chars) {
    auto compressed = [](const std::string& map) { return MyFileManager::Compress(qx::AsBytes(map)).size(); };
    std::mt19937 random(7);
    std::uniform_real_distribution<double> at(0, 500);
    std::string stars;
    int id = 1000;
    while (compressed(level + stars) + 200 < chars)
        for (int i = 0; i < 100; ++i) {
            char line[64];
            std::snprintf(line, sizeof line, "6;%d;%.5f;%.5f;1;1;;\n", id++, at(random), at(random));
            stars += line;
        }
    while (compressed(level + stars) > chars - 200) stars.resize(stars.rfind('\n', stars.size() - 2) + 1);
    std::string digits;
    for (int k = 0; k < 2000; ++k) {
        const std::string map = level + stars + "6;" + std::to_string(id) + ";1." + digits + ";1;1;1;;\n";
        const size_t size = compressed(map);
        if (size == chars) return map;
        if (size > chars) break;
        digits += char('0' + random() % 10);
    }
    return {};
}

// One player: a menu in an engine of its own, a data folder of its own, a connection of its own. The
// statics a scene publishes (the level controller, the maps folder, the map to load) belong to the
// client being stepped, so they are put back before its frame and kept after it.
struct Client {
    std::string nick;
    fs::path data;
    std::shared_ptr<qx::EnetNetService> net;
    std::unique_ptr<qx::Engine> engine;

    std::string root, pathToMaps, loadMap;
    std::optional<FloorFileInfo> loadInfo, gameInfo;
    GameState state = GameState::Menu;
    qx::Ref<GameScr> gs;
    qx::Ref<SynchMaster> sm;
    qx::Ref<PlayerGOscr> me;
    qx::Ref<GameNetScr> gns;
    qx::Ref<MenuScr> menu;
    qx::Ref<MyNetCon> keeper;
    qx::Ref<GameUIScr> ui;
    qx::Ref<ModeratorCommandSystem> mod;

    void Use() {
        MyFileManager::root() = root;
        MyConst::PATH_TO_MAPS = pathToMaps;
        SaveLoadMap::loadMap = loadMap;
        SaveLoadMap::loadMapInfo = loadInfo;
        GameScr::loadMapInfo = gameInfo;
        MyConst::gameState = state;
        GameScr::instance = gs;
        SynchMaster::instance = sm;
        PlayerGOscr::instance = me;
        GameNetScr::instance = gns;
        MenuScr::instance = menu;
        MyNetCon::instance = keeper;
        GameUIScr::instance = ui;
        ModeratorCommandSystem::instance = mod;
    }
    void Keep() {
        root = MyFileManager::root();
        pathToMaps = MyConst::PATH_TO_MAPS;
        loadMap = SaveLoadMap::loadMap;
        loadInfo = SaveLoadMap::loadMapInfo;
        gameInfo = GameScr::loadMapInfo;
        state = MyConst::gameState;
        gs = GameScr::instance;
        sm = SynchMaster::instance;
        me = PlayerGOscr::instance;
        gns = GameNetScr::instance;
        menu = MenuScr::instance;
        keeper = MyNetCon::instance;
        ui = GameUIScr::instance;
        mod = ModeratorCommandSystem::instance;
    }

    fs::path Maps() const { return data / "maps"; }
    template <class T> T* Find() { return InEngine<T>(*engine); }
    RoomMenuScr& Panel() { return *Find<RoomMenuScr>(); }
    PlayerListMenuScr& Rows() { return *Find<PlayerListMenuScr>(); }
    int Actor() const { return net->LocalPlayer().actor; }
    int GotMap() const {
        auto it = net->LocalPlayer().props.find(RoomProps::GOT_MAP);
        return it == net->LocalPlayer().props.end() ? -1 : it->second.asInt();
    }
    bool PanelShown() {
        MenuWindows* w = Find<MenuWindows>();
        return w && w->room && w->room->activeInHierarchy();
    }
    std::vector<std::string> Chat() {
        std::vector<std::string> out;
        for (auto& m : Panel().messages)
            if (m) out.push_back(m->GetNick() + ": " + m->GetText());
        return out;
    }
    std::string StartText() {
        return Panel().start->GetText();
    }
    // The message boxes shown now, by their text.
    std::vector<std::string> Boxes(std::string_view name) const {
        std::vector<std::string> out;
        for (qx::Text* t : engine->FindObjectsOfType<qx::Text>())
            if (t->transform()->parent() && t->transform()->parent()->gameObject()->name == name) out.push_back(t->text);
        return out;
    }
};

class LobbyTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<RoomServerProcess>(std::vector<std::string>{"--timeout-ms", "1500"});
        ASSERT_TRUE(server->Running()) << RoomServerProcess::Binary();
        account = std::make_shared<PlayerAccountInfo>();
        account->id = 7;
        account->login = "ann";
        PlayerAccount::owner = account;
        qx::Localization::SetLanguage("en");
    }
    void TearDown() override {
        if (HasFailure() && server) std::cerr << server->Output();
        // Engines go in the reverse order of their making, each with its own statics.
        while (!clients.empty()) {
            clients.back()->Use();
            clients.pop_back();
        }
        PlayerAccount::owner.reset();
        PlayerAccount::allOwnerInfo.reset();
        GameScr::mode = 0;
        GameUIScr::fromGame = false;
        MyConst::gameState = GameState::Menu;
        MyConst::muteChat = false;
        SaveLoadMap::loadMap.clear();
        SaveLoadMap::loadMapInfo.reset();
        GameScr::loadMapInfo.reset();
        RoomMenuScr::isGameHide = true;
        qx::Time::timeScale = 1;
        qx::Storage::OverrideDataFolder(common.path);
        qx::Localization::Reset();
    }

    // A player at the menu, connected by its connection keeper and in the lobby.
    Client& Join(const std::string& nick) {
        auto c = std::make_unique<Client>();
        c->nick = nick;
        c->data = common.path / nick;
        fs::create_directories(c->data);
        qx::Storage::OverrideDataFolder(c->data);
        c->net = std::make_shared<qx::EnetNetService>(server->Address());
        c->engine = std::make_unique<qx::Engine>();
        c->engine->Module<qx::NetModule>().Install(c->net);
        GameScr::instance = nullptr;
        MyNetCon::instance = nullptr;
        ModeratorCommandSystem::instance = nullptr;
        c->engine->LoadSceneNow("Menu");
        c->Keep();
        c->net->SetNickName(nick);
        if (c->menu && c->menu->_nickName) c->menu->_nickName->text = nick;
        clients.push_back(std::move(c));
        Client& made = *clients.back();
        EXPECT_TRUE(Until([&] { return made.net->InLobby(); })) << nick << " reaches the lobby";
        return made;
    }

    // Steps every client's frame until `done` or the time is up.
    // The cap is generous: a wait ends as soon as its condition holds, and a loaded machine (the suite under
    // the sanitizers beside other builds) can take many seconds to serve a room.
    bool Until(const std::function<bool()>& done, double seconds = 30) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            for (auto& c : clients) {
                c->Use();
                c->engine->Step();
                c->Keep();
            }
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    void Frames(int n) {
        int left = n;
        Until([&] { return --left <= 0; }, 30);
    }

    // The host's map "bridge" (a playable sample level unless other bytes are given) and a room made
    // from it in the create-room window.
    void CreateRoom(Client& host, const std::string& room, const std::string& map = {}) {
        WriteBytes(host.Maps() / "bridge.qxmap",
                   map.empty() ? ReadBytes(qx::Content::Root() / "maps" / "01-first-steps.qxmap") : map);
        host.Use();
        host.menu->clkCreateRoom();
        CreateRoomWindow* window = host.Find<CreateRoomWindow>();
        ASSERT_NE(window, nullptr);
        window->reclick("bridge");
        window->_roomName->text = room;
        window->clkCreateLevel();
        host.Keep();
        ASSERT_TRUE(Until([&] { return host.net->InRoom() && host.PanelShown() && MenuPVScr::Local(*host.engine); }));
    }

    // The networked heroes in a client's level.
    static int OnlineHeroes(Client& c) {
        int n = 0;
        for (PlayerGOscr* p : c.engine->FindObjectsOfType<PlayerGOscr>())
            if (p->iOnlinePlayer) ++n;
        return n;
    }

    TempDataFolder common;
    qx::LogCapture log;
    std::unique_ptr<RoomServerProcess> server;
    std::shared_ptr<PlayerAccountInfo> account;
    std::vector<std::unique_ptr<Client>> clients;
};

TEST_F(LobbyTest, ATeamRoomIsListedJoinedFilledWithTheMastersMapAndPlayedTogether) {
    Client& ann = Join("ann");
    Client& bob = Join("bob");
    // A solo level room beside it: counted, never given a button.
    auto solo = std::make_shared<qx::EnetNetService>(server->Address());
    solo->SetNickName("solo");
    solo->Connect("");
    ASSERT_TRUE(Until([&] { solo->Poll(); return solo->IsConnectedAndReady(); }));
    solo->JoinOrCreateRoom("s1", RoomProps::LevelRoom("floor_12", MyConst::CUSTOM_PROPERTIEC_FLOOR, true));

    CreateRoom(ann, "fun");
    const std::string mapBytes = ReadBytes(ann.Maps() / "bridge.qxmap");
    const qx::NetRoom* room = ann.net->CurrentRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->maxPlayers, 8);
    EXPECT_EQ(room->lobbyKeys, (std::vector<std::string>{"mode", "type", "floorFileInfo", "map", "host_id"}));
    EXPECT_EQ(room->props.at("mode").asInt(), 1);
    EXPECT_EQ(room->props.at("type").asString(), "c");
    EXPECT_EQ(room->props.at("map").asString(), "bridge");
    EXPECT_EQ(room->props.at("host_id").asInt(), 7);
    EXPECT_EQ(room->props.at("isHeroIntersection").asBool(true), false);
    EXPECT_EQ(room->props.at("mapHash").asString(), MyFunc::CreateHash(mapBytes));
    const auto info = nlohmann::json::parse(room->props.at("floorFileInfo").asString());
    EXPECT_EQ(info["path"], "bridge");
    EXPECT_EQ(info["floorType"], 2);
    EXPECT_EQ(ann.menu->compressedString, MyFileManager::Compress(qx::AsBytes(mapBytes)));
    EXPECT_EQ(ann.GotMap(), 1) << "the creator is ready at once";

    // Bob's list: one button for the team room, the solo room only in the counters.
    RoomListMenuScr* list = bob.Find<RoomListMenuScr>();
    ASSERT_TRUE(Until([&] {
        return list->_list.size() == 1 && list->allRooms.size() == 2 && list->countOfFloors->text == "1";
    })) << list->_list.size() << " buttons, " << list->allRooms.size() << " rooms";
    RoomButtonScr* button = list->_list.front().get();
    EXPECT_EQ(button->_text->text, "fun(bridge) - 1/8");
    EXPECT_EQ(list->countOfRoomText->text, "1");
    EXPECT_EQ(list->GetFloorByPopulation().at("12"), 1);

    // Bob holds an edited copy of his own under that name: it differs, and it stays his.
    const std::string bobsOwn = mapBytes + "\nedited;";
    WriteBytes(bob.Maps() / "bridge.qxmap", bobsOwn);
    bob.Use();
    button->OnClick();
    bob.Keep();
    ASSERT_TRUE(Until([&] { return bob.net->InRoom() && bob.PanelShown() && bob.GotMap() == 2; })) << bob.GotMap();
    EXPECT_EQ(bob.StartText(), qx::Localization::GetText("menu_all_update"));
    ASSERT_TRUE(Until([&] {
        PlayerButtonScr* row = ann.Rows().Row(bob.Actor());
        return row && row->update->activeSelf() && !row->download->activeSelf();
    })) << "the master sees that bob's copy differs";

    // The master refuses to start while bob is not ready.
    ann.Panel().Invoke("clkStart", 0);
    Frames(3);
    EXPECT_EQ(ann.engine->ActiveSceneName(), "Menu");
    EXPECT_EQ(ann.Boxes("ErrorMsg"), std::vector<std::string>{"SOME ONE NOT READY"});

    // Bob asks for the map: it arrives byte-identical under the room's own name.
    bob.Use();
    bob.Panel().clkStart();
    bob.Keep();
    ASSERT_TRUE(Until([&] { return bob.GotMap() == 1; })) << bob.GotMap();
    EXPECT_EQ(ReadBytes(bob.Maps() / "roommaps" / "bridge.qxmap"), mapBytes);
    EXPECT_EQ(ReadBytes(bob.Maps() / "bridge.qxmap"), bobsOwn) << "the player's own map is never overwritten";
    EXPECT_EQ(bob.menu->compressedString, ann.menu->compressedString);
    EXPECT_EQ(bob.StartText(), qx::Localization::GetText("menu_all_exit"));

    // Chat: a line repeated by one player makes one entry; the same line from another makes a second.
    bob.Use();
    bob.Panel().SendLine("hi");
    bob.Panel().SendLine("  hi ");
    bob.Panel().SendLine("   ");
    bob.Keep();
    ASSERT_TRUE(Until([&] { return ann.Chat().size() == 1; }));
    Frames(10);
    ann.Use();
    ann.Panel().SendLine("hi");
    ann.Keep();
    ASSERT_TRUE(Until([&] { return ann.Chat().size() == 2 && bob.Chat().size() == 2; }))
        << ann.Chat().size() << " " << bob.Chat().size();
    EXPECT_EQ(ann.Chat(), (std::vector<std::string>{"bob: hi", "ann: hi"}));
    EXPECT_EQ(bob.Chat(), ann.Chat());
    EXPECT_TRUE(ann.Rows().Row(bob.Actor())->msgText->gameObject()->activeInHierarchy());
    // A tap on an entry copies its line.
    ann.Use();
    ann.Panel().messages.front()->CopyContent();
    ann.Keep();
    EXPECT_EQ(qx::Clipboard::GetText(), "hi");
    EXPECT_TRUE(log.Contains("message box: Copied!"));

    // The master starts: both play the level and each sees the other's hero, and the started room
    // leaves the list of a player still in the lobby.
    auto looker = std::make_shared<qx::EnetNetService>(server->Address());
    looker->Connect("");
    ASSERT_TRUE(Until([&] { looker->Poll(); return looker->IsConnectedAndReady(); }));
    looker->JoinLobby();
    auto listed = [&] { return qx::test::ListsRoom(*looker, "fun"); };
    ASSERT_TRUE(Until(listed));
    ASSERT_TRUE(Until([&] { return ann.Rows().isAllPlayersHaveMap(); }));
    ann.Use();
    ann.Panel().clkStart();
    ann.Keep();
    auto heroes = [](Client& c) { return OnlineHeroes(c); };
    ASSERT_TRUE(Until([&] { return heroes(ann) == 2 && heroes(bob) == 2; }, 15))
        << ann.engine->ActiveSceneName() << " " << heroes(ann) << ", " << bob.engine->ActiveSceneName() << " "
        << heroes(bob);
    EXPECT_EQ(ann.engine->ActiveSceneName(), "LoadMap");
    EXPECT_EQ(bob.engine->ActiveSceneName(), "LoadMap");
    EXPECT_EQ(bob.loadMap, "roommaps/bridge") << "the joiner plays the copy the master sent";
    EXPECT_EQ(bob.net->CurrentRoom()->name, "fun");
    EXPECT_TRUE(Until([&] { return !listed(); }));
    EXPECT_TRUE(bob.net->CurrentRoom()->isOpen) << "hidden, still open to those who know its name";
}

TEST_F(LobbyTest, OnlyTheMasterKicksAndTheRoomGoesOnWhenTheMasterLeaves) {
    Client& ann = Join("ann");
    Client& bob = Join("bob");
    Client& cat = Join("cat");
    CreateRoom(ann, "k");
    for (Client* c : {&bob, &cat}) {
        c->Use();
        c->menu->_searchRoom->text = "k";
        c->menu->clkJoinRoom();
        c->Keep();
    }
    ASSERT_TRUE(Until([&] {
        return bob.PanelShown() && cat.PanelShown() && ann.Rows().playerList.size() == 3 &&
               bob.Rows().playerList.size() == 3 && cat.Rows().playerList.size() == 3;
    }));
    // The master's row comes first everywhere, with its sign; each player's own row is in its colour.
    for (Client* c : {&ann, &bob, &cat}) {
        PlayerButtonScr* first = c->Rows()._content->transform()->GetChild(0)->gameObject()->GetComponent<PlayerButtonScr>();
        EXPECT_EQ(first->getInfo(), ann.Actor()) << c->nick;
        EXPECT_TRUE(first->sign->activeSelf()) << c->nick;
        PlayerButtonScr* own = c->Rows().Row(c->Actor());
        EXPECT_EQ(own->_text->color, own->playerColor) << c->nick;
    }

    // A map over five chunks is not sent: the joiner stays without it.
    ann.menu->compressedString = std::string(160001, 'A');
    cat.Use();
    cat.Panel().clkStart();
    cat.Keep();
    Frames(40);
    EXPECT_EQ(cat.GotMap(), 0);
    EXPECT_FALSE(fs::exists(cat.Maps() / "roommaps" / "bridge.qxmap"));

    // Chat entries everywhere, then a kick by somebody who is not the master: nothing happens.
    ann.Use();
    ann.Panel().SendLine("welcome");
    ann.Keep();
    ASSERT_TRUE(Until([&] { return ann.Chat().size() == 1 && bob.Chat().size() == 1 && cat.Chat().size() == 1; }));
    bob.Use();
    MenuPVScr::Local(*bob.engine)->callKickPlayer(cat.Actor());
    bob.Keep();
    Frames(40);
    EXPECT_TRUE(cat.net->InRoom());
    EXPECT_EQ(bob.Chat().size(), 1u);

    // A joiner's click on a row shows no kick button; the master's shows it and kicks.
    bob.Use();
    bob.Rows().Row(cat.Actor())->click();
    bob.Keep();
    EXPECT_FALSE(bob.Rows().Row(cat.Actor())->kickButton->activeSelf());
    EXPECT_FALSE(bob.Rows().Row(cat.Actor())->modGo->activeSelf());
    // A moderator's click shows the row's moderator kick and mute (never on the moderator's own row).
    account->config = "1";
    PlayerAccount::allOwnerInfo = std::make_shared<AccountAllInfo>();
    PlayerAccount::allOwnerInfo->playerAccountInfo = account;
    bob.Use();
    bob.Rows().Row(cat.Actor())->click();
    bob.Rows().Row(bob.Actor())->click();
    bob.Keep();
    EXPECT_TRUE(bob.Rows().Row(cat.Actor())->modGo->activeSelf());
    EXPECT_FALSE(bob.Rows().Row(cat.Actor())->kickButton->activeSelf());
    EXPECT_FALSE(bob.Rows().Row(bob.Actor())->modGo->activeSelf());
    account->config = "0";
    PlayerAccount::allOwnerInfo.reset();
    ann.Use();
    PlayerButtonScr* catsRow = ann.Rows().Row(cat.Actor());
    catsRow->click();
    EXPECT_TRUE(catsRow->kickButton->activeSelf());
    catsRow->kick();
    ann.Keep();
    ASSERT_TRUE(Until([&] {
        return !cat.net->InRoom() && !cat.PanelShown() && !ann.Rows().Row(cat.Actor()) &&
               !bob.Rows().Row(cat.Actor()) && ann.Chat().empty() && bob.Chat().empty();
    }));
    EXPECT_EQ(cat.Boxes("ErrorMsg"), std::vector<std::string>{"KICK"});

    // The master leaves: the room goes on with bob as its master, ready at once.
    const int bobActor = bob.Actor();
    ann.Use();
    ann.menu->clkLeaveRoom();
    ann.Keep();
    ASSERT_TRUE(Until([&] {
        return bob.net->InRoom() && bob.net->MasterActor() == bobActor && bob.Rows().playerList.size() == 1 &&
               bob.Rows().Row(bobActor)->sign->activeSelf() && bob.GotMap() == 1;
    }));
    EXPECT_EQ(bob.net->CurrentRoom()->name, "k");
}

TEST_F(LobbyTest, AMapOfUpToFiveFullChunksReachesTheJoinerByteIdenticalAndALargerOneIsNotSent) {
    // The maps first: making them takes a while, and a client that is not stepped meanwhile would be
    // dropped by the server as silent.
    const std::string level = ReadBytes(qx::Content::Root() / "maps" / "01-first-steps.qxmap");
    struct Case {
        size_t chars;  // of the compressed text the master holds
        bool sent;
        std::string map;
    } cases[] = {{70000, true, {}}, {160000, true, {}}, {160001, false, {}}};
    for (auto& c : cases) {
        c.map = MapCompressingTo(level, std::min<size_t>(c.chars, 160000));
        ASSERT_FALSE(c.map.empty()) << c.chars;
    }
    Client& ann = Join("ann");
    Client& bob = Join("bob");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chars);
        const std::string& map = c.map;
        const std::string room = "big" + std::to_string(c.chars);
        CreateRoom(ann, room, map);
        ASSERT_EQ(ann.menu->compressedString.size(), std::min<size_t>(c.chars, 160000));
        if (!c.sent) ann.menu->compressedString += "A";
        bob.Use();
        bob.menu->_searchRoom->text = room;
        bob.menu->clkJoinRoom();
        bob.Keep();
        ASSERT_TRUE(Until([&] { return bob.PanelShown() && bob.GotMap() == 0; })) << bob.GotMap();
        log.Clear();
        bob.Use();
        bob.Panel().clkStart();
        bob.Keep();
        const fs::path received = bob.Maps() / "roommaps" / "bridge.qxmap";
        if (c.sent) {
            ASSERT_TRUE(Until([&] { return bob.GotMap() == 1; }, 15)) << bob.GotMap();
            EXPECT_EQ(ReadBytes(received), map);
            EXPECT_EQ(bob.menu->compressedString, ann.menu->compressedString);
        } else {
            ASSERT_TRUE(Until([&] { return log.Contains("over what a transfer carries; not sent"); }));
            Frames(40);
            EXPECT_FALSE(log.Contains("getMessage")) << "nothing reached the joiner";
            EXPECT_EQ(bob.GotMap(), 0);
        }
        // Both leave; the next case is a room of its own, and the joiner's copy goes with the old one.
        for (Client* p : {&bob, &ann}) {
            p->Use();
            p->menu->clkLeaveRoom();
            p->Keep();
        }
        ASSERT_TRUE(Until([&] { return !ann.net->InRoom() && !bob.net->InRoom() && ann.net->IsConnectedAndReady() &&
                                        bob.net->IsConnectedAndReady(); }));
        fs::remove(received);
    }
}

// A moderator playing a team level: the pause panel's commands go through the real web service's
// token check and act on the running levels of the room.
TEST_F(LobbyTest, AModeratorInARunningLevelSetsRestartsFreezesAndKicksThroughTheServicesCheck) {
    WebServerProcess web(common.path / "web", "");
    ASSERT_TRUE(web.Alive());
    auto moderator = qx::test::SignUp(web, common.path / "web", "modder", true);
    ASSERT_TRUE(moderator);
    Client& ann = Join("ann");
    Client& bob = Join("bob");
    for (Client* c : {&ann, &bob}) {
        c->mod->moderationUrl = web.base + qx::test::WEB_SCRIPTS + "moderation.php";
        c->mod->verifyUrl = web.base + qx::test::WEB_SCRIPTS + "verify_token.php";
    }
    CreateRoom(ann, "lv");
    WriteBytes(bob.Maps() / "bridge.qxmap", ReadBytes(ann.Maps() / "bridge.qxmap"));
    bob.Use();
    bob.menu->_searchRoom->text = "lv";
    bob.menu->clkJoinRoom();
    bob.Keep();
    ASSERT_TRUE(Until([&] { return bob.PanelShown() && ann.Rows().isAllPlayersHaveMap(); }));
    ann.Use();
    ann.Panel().clkStart();
    ann.Keep();
    ASSERT_TRUE(Until([&] { return OnlineHeroes(ann) == 2 && OnlineHeroes(bob) == 2; }));
    ASSERT_FALSE(ann.gs->isHeroIntersection);

    // Paused, a player who is no moderator sees no commands; a moderator sees them and a row for bob.
    auto pausePanel = [](Client& c) {
        c.Use();
        c.ui->clkPause();
        c.Keep();
        return c.Find<RoomModPanel>();
    };
    RoomModPanel* bobs = pausePanel(bob);
    ASSERT_NE(bobs, nullptr);
    EXPECT_FALSE(bobs->body->activeSelf());
    qx::test::SignIn(moderator);
    RoomModPanel* panel = pausePanel(ann);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->body->activeSelf());
    ASSERT_EQ(panel->rows.size(), 1u);
    EXPECT_EQ(panel->rows.front()->actor, bob.Actor());
    EXPECT_EQ(panel->rows.front()->label->text, "bob");

    // Heroes collide from now on: the master applies it to the room and every running level follows.
    log.Clear();
    panel->collideToggle->SetIsOnWithoutNotify(true);
    ann.Use();
    panel->ClickApplySettings();
    ann.Keep();
    auto standsOnHeroes = [](Client& c) {
        const uint32_t hero = 1u << qx::Layers::NameToLayer("Hero");
        for (HeroMoveScr* m : c.engine->FindObjectsOfType<HeroMoveScr>())
            if (!(m->m_WhatIsGround & hero)) return false;
        return true;
    };
    ASSERT_TRUE(Until([&] { return bob.gs->isHeroIntersection && ann.gs->isHeroIntersection; }));
    EXPECT_TRUE(bob.net->CurrentRoom()->props.at(RoomProps::IS_HERO_INTERSECTION).asBool());
    EXPECT_TRUE(standsOnHeroes(bob));
    EXPECT_TRUE(standsOnHeroes(ann));
    EXPECT_TRUE(panel->collideToggle->isOn) << "the panel keeps what the room now says";
    EXPECT_TRUE(log.Contains("Настройки изменены модератором modder"));

    // The level starts again for both, in the same room.
    const qx::Ref<GameScr> before = bob.gs;
    ann.Use();
    panel->ClickReset();
    ann.Keep();
    ASSERT_TRUE(Until([&] {
        return !before && bob.gs && OnlineHeroes(ann) == 2 && OnlineHeroes(bob) == 2;
    }));
    EXPECT_EQ(bob.net->CurrentRoom()->name, "lv");
    EXPECT_TRUE(bob.gs->isHeroIntersection) << "the restarted level reads the room's setting";

    // A freeze stops both levels and says why on the level's text line.
    panel = pausePanel(ann);
    ASSERT_TRUE(panel && panel->body->activeSelf());
    ann.Use();
    panel->ClickFreeze();
    ann.Keep();
    ASSERT_TRUE(Until([&] { return ann.mod->frozen && bob.mod->frozen; }));
    EXPECT_EQ(qx::Time::timeScale, 0.f);
    ASSERT_NE(bob.ui->ttmText, nullptr);
    EXPECT_EQ(bob.ui->ttmText->text, "Игра приостановлена модератором modder");

    // The row's kick takes bob out of the level, back to the menu; ann plays on.
    ASSERT_TRUE(Until([&] { return panel->rows.size() == 1; }));
    ann.Use();
    panel->rows.front()->clkKick();
    ann.Keep();
    ASSERT_TRUE(Until([&] { return !bob.net->InRoom() && bob.engine->ActiveSceneName() == "Menu"; }));
    ASSERT_TRUE(Until([&] { return OnlineHeroes(ann) == 1 && panel->rows.empty(); }));
    EXPECT_TRUE(ann.net->InRoom());
    EXPECT_TRUE(log.Contains("Вы были исключены модератором modder"));
}

} // namespace
