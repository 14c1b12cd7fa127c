/*
 * Checks what the menu's start actions lead to: the game state they set, the scene that loads
 * after a given number of frames, and the contents of the room made for a team start. The tests
 * call the menu's handlers or click a level button, then step the engine by hand and look at the
 * outcome. Saved progress reaches the menu through the preferences, and the mode, state and chosen
 * map pass through statics, so each of these has to be set before the call that uses it and
 * outlives the scene that set it.
 */
#include "menus/MenuFixture.h"

#include <chrono>
#include <functional>
#include <thread>

#include <nlohmann/json.hpp>

#include "editor/ConstructionUIScr.h"
#include "menus/ScreenBridge.h"
#include "multiplayer/GameNetScr.h"
#include "online/WebReplies.h"
#include "online/WebRecords.h"
#include "platform/PlayerPrefs.h"
#include "platform/net/NetHub.h"
#include "platform/net/NetService.h"

namespace {
// Menu tests whose starts find level and chapter scenes of their own.
class GameStartTest : public MenuTest {
protected:
    // A client of the hub installed in the engine, connected.
    std::shared_ptr<qx::NetClient> Connected(qx::NetHub& hub) {
        // The client is installed in the network module before it connects, so the menu and the
        // test work on the same one.
        auto client = hub.NewClient("me");
        engine.Module<qx::NetModule>().Install(client);
        client->Connect("");
        // Becoming ready may take several polls. The loop gives up after five and returns the
        // client either way, so a test that depends on the connection has to check it.
        for (int i = 0; i < 5 && !client->IsConnectedAndReady(); ++i)
            client->Poll();
        return client;
    }
    ContentWithScenes scenes{{"story0", "story2", "story4"}};
};
} // namespace

TEST_F(GameStartTest, EveryStartSetsTheStateAndLoadsItsScene) {
    struct Case {
        std::string name;
        std::function<void(MenuScr&)> start;
        GameState state;
        std::string scene;
        int steps;           // frames until the scene is there
        std::string roomKey; // of the level's shared solo room, for a level played
    };
    const std::vector<Case> cases = {
        {"challenge solo", [](MenuScr&) { /* pressed below through its button */ }, GameState::Hard_level,
         "cm3", 1, "solocm3"},
        {"story chapter",
         [](MenuScr& m) {
             // The case sets the state itself, so the later check shows only that StartStory
             // leaves it at Story.
             MyConst::gameState = GameState::Story;
             m.StartStory(2);
         },
         GameState::Story, "story2", 40, ""},
        {"continue",
         [](MenuScr& m) {
             // Saved levels count from 1 and chapter scenes from 0: saved level 5 loads story4.
             qx::PlayerPrefs::SetInt("now_story_level", 5);
             qx::PlayerPrefs::SetInt("now_cp_id", 3);
             m.ClkContinue();
         },
         GameState::Story, "story4", 40, ""},
        {"continue with nothing saved",
         [](MenuScr& m) {
             // The case above saved both keys. Without them Continue falls back to story0, and the
             // next case needs the checkpoint gone too, because clkStory starts nothing while one
             // is saved.
             qx::PlayerPrefs::DeleteKey("now_story_level");
             qx::PlayerPrefs::DeleteKey("now_cp_id");
             m.ClkContinue();
         },
         GameState::Story, "story0", 40, ""},
        {"first story start", [](MenuScr& m) { m.clkStory(); }, GameState::Story, "story0", 40, ""},
        {"custom map", [](MenuScr& m) { m.clkPlayFirstFloor(); }, GameState::Custom_map, "LoadMap", 1,
         "soloMY FIRST FLOOR"},
    };
    for (const Case& c : cases) {
        // Reset for each case, so a state left by the previous one cannot pass the check at the
        // end.
        MyConst::gameState = GameState::Menu;
        MenuScr& m = OpenMenu();
        if (c.name == "challenge solo") {
            // Level 3 opens once level 2 is won.
            qx::PlayerPrefs::SetInt("cm2", 1);
            // The menu is opened again after the win is stored, so that its level buttons reflect
            // it. From here the menu is reached through its instance, since m came from the
            // earlier opening.
            OpenMenu();
            MenuScr::instance->clkStart();
            qx::GameObject* button = engine.Find("level3");
            ASSERT_NE(button, nullptr);
            button->SendMessage("click");
            EXPECT_EQ(MenuScr::lastLevelId, 3) << "the level page opens on its page when the game ends";
        } else {
            c.start(m);
        }
        if (c.steps > 1) {
            Steps(25); // half a second of transition first
            EXPECT_EQ(engine.ActiveSceneName(), "Menu") << c.name << ": the transition plays first";
            ASSERT_NE(ScreenBridge::instance.get(), nullptr);
            EXPECT_TRUE(ScreenBridge::instance->isEnable) << c.name;
        }
        // A story start has 40 - 25 = 15 frames left here; a start without a transition gets its
        // single frame.
        Steps(c.steps > 1 ? c.steps - 25 : 1);
        EXPECT_EQ(engine.ActiveSceneName(), c.scene) << c.name;
        EXPECT_EQ(MyConst::gameState, c.state) << c.name;
        EXPECT_EQ(GameScr::mode, 0) << c.name;
        // Story cases leave the key empty and are not checked for a room.
        if (!c.roomKey.empty()) {
            EXPECT_EQ(GameNetScr::LevelKey(), c.roomKey) << c.name;
        }
    }
}

TEST_F(GameStartTest, ContinueKeepsTheSavedCheckpointForTheChapter) {
    qx::PlayerPrefs::SetInt("now_story_level", 3);
    qx::PlayerPrefs::SetInt("now_cp_id", 4);
    MenuScr& m = OpenMenu();
    // No frame is run afterwards: the checkpoint and the chapter must be in place when the call
    // returns. Saved level 3 gives story_id 2.
    m.ClkContinue();
    EXPECT_EQ(SaveManager::check_point_ID_when_continue, 4);
    EXPECT_EQ(m.story_id, 2);
}

TEST_F(GameStartTest, TheStoryButtonStartsTheFirstChapterOnlyOnAFreshStart) {
    struct Case {
        int maxStage, cp;
        bool starts;
    };
    // Either a reached stage or a saved checkpoint is enough to keep the button from starting
    // chapter 0; it then only opens the story window.
    for (const Case& c : std::vector<Case>{{0, 0, true}, {0, 3, false}, {2, 0, false}}) {
        qx::PlayerPrefs::SetInt("Max_story_stage", c.maxStage);
        qx::PlayerPrefs::SetInt("now_cp_id", c.cp);
        MyConst::gameState = GameState::Menu;
        MenuScr& m = OpenMenu();
        m.clkStory();
        EXPECT_TRUE(m.story->activeSelf());
        // The pending delayed call tells that a start is under way, without waiting for the
        // transition to load the scene.
        EXPECT_EQ(m.IsInvoking("loadStoryScene"), c.starts) << c.maxStage << " " << c.cp;
        EXPECT_EQ(MyConst::gameState, c.starts ? GameState::Story : GameState::Menu);
    }
}

TEST_F(GameStartTest, ALevelOrChapterNotMadeYetIsRefusedWithANotice) {
    MenuScr& m = OpenMenu();
    m.StartGame(99);
    m.StartStory(30);
    // Forty frames are as long as a valid story start needs, so a scene loaded late would be
    // noticed.
    Steps(40);
    EXPECT_EQ(engine.ActiveSceneName(), "Menu");
    EXPECT_FALSE(m.IsInvoking("loadStoryScene"));
}

TEST_F(GameStartTest, ATeamChallengeStartMakesARoomForTheLevel) {
    qx::NetHub hub;
    auto client = Connected(hub);
    ASSERT_TRUE(client->IsConnectedAndReady());
    MenuScr& m = OpenMenu();
    GameScr::mode = 1;
    // With mode 1 and a connected client the start makes a room and stays in the menu, where mode
    // 0 would load the level.
    m.StartGame(7);
    Steps(3);
    ASSERT_TRUE(client->InRoom());
    const qx::NetRoom& room = *client->CurrentRoom();
    EXPECT_EQ(room.maxPlayers, 8);
    EXPECT_TRUE(room.isOpen);
    EXPECT_TRUE(room.isVisible);
    // The room's name is a number from 0 to 99998 in text form; std::stoi throws, and so fails the
    // test, if it does not begin with one.
    const int name = std::stoi(room.name);
    EXPECT_GE(name, 0);
    EXPECT_LT(name, 99999);
    EXPECT_EQ(room.props.at("map").asString(), "cm7");
    EXPECT_EQ(room.props.at("mode").asInt(), 1);
    EXPECT_FALSE(room.props.at("isHeroIntersection").asBool(true));
    // The floor's description travels as JSON text inside a single property, so it is parsed
    // before it is converted.
    const auto info = nlohmann::json::parse(room.props.at("floorFileInfo").asString()).get<FloorFileInfo>();
    EXPECT_EQ(info.floorType, FloorType::hard_level);
    EXPECT_EQ(info.path, "cm7");
    EXPECT_EQ(info.floorName, "cm7");
    EXPECT_EQ(info.floor_id, 0);
    // Only these three properties are listed for the lobby; isHeroIntersection is set on the room
    // but is not among them.
    EXPECT_EQ(room.lobbyKeys, (std::vector<std::string>{"map", "mode", "floorFileInfo"}));
    EXPECT_TRUE(engine.Module<qx::NetModule>().followScenes);
    // The joined room's window shows; the level waits for the master's start.
    EXPECT_EQ(engine.ActiveSceneName(), "Menu");
    EXPECT_TRUE(m.room->activeSelf());
    EXPECT_EQ(qx::PlayerPrefs::GetString("lastRoom"), room.name);
    m.clkStartGame();
    Steps(3);
    EXPECT_EQ(engine.ActiveSceneName(), "cm7");
    EXPECT_EQ(MyConst::gameState, GameState::Hard_level);
}

TEST_F(GameStartTest, ARoomJoinRightAfterAGameIsLeftAtOnce) {
    qx::NetHub hub;
    auto client = Connected(hub);
    // Set before the menu opens, so that the menu starts out as one returned to from a game.
    GameUIScr::fromGame = true;
    MenuScr& m = OpenMenu();
    // The join is made on the client directly, as one that completes without the menu having asked
    // for it.
    client->JoinOrCreateRoom("late", qx::NetRoomOptions{});
    Steps(3);
    EXPECT_FALSE(client->InRoom());
    EXPECT_FALSE(m.room->activeSelf());
    EXPECT_TRUE(m.menu->activeSelf());
}

TEST_F(GameStartTest, TheEditorOpensOnTheOwnFloorOrTheFirstMap) {
    // Each handler is paired with the map name that it has to leave in both statics.
    for (const auto& [handler, map] : std::vector<std::pair<void (MenuScr::*)(), std::string>>{
             {&MenuScr::clkEditMyFloor, "myfloor/-1"}, {&MenuScr::clkEditFirstFloor, "MY FIRST FLOOR"}}) {
        MenuScr& m = OpenMenu();
        (m.*handler)();
        engine.Step();
        EXPECT_EQ(engine.ActiveSceneName(), "Constructor");
        // The map is read off the main thread: let it arrive before the scene goes.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The wait ends when the load finishes, the loader goes away or twenty seconds pass. Each
        // round steps the engine so a finished read can be taken over, and sleeps briefly to give
        // the reading thread time.
        while (SaveLoadMap::instance && SaveLoadMap::instance->Loading() &&
               std::chrono::steady_clock::now() < deadline) {
            engine.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(ConstructionScr::loadMap, map);
        EXPECT_EQ(SaveLoadMap::loadMap, map);
        // The editor's Exit goes through the start-up scene back to the menu.
        ASSERT_NE(ConstructionUIScr::instance.get(), nullptr);
        ConstructionUIScr::instance->clkExit();
        // Leaving takes two frames, one to reach Starter and one more to reach Menu.
        engine.Step();
        EXPECT_EQ(engine.ActiveSceneName(), "Starter");
        engine.Step();
        EXPECT_EQ(engine.ActiveSceneName(), "Menu");
        EXPECT_EQ(MenuScr::instance->OpenWindowName(), "menu");
        // Both names are static and outlive the editor scene, so they are cleared for the next
        // round and for later tests.
        SaveLoadMap::loadMap.clear();
        ConstructionScr::loadMap.clear();
    }
}
