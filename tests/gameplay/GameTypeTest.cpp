/*
 * Checks how GameScr sorts a level into a game type. The first test sets the inputs on a finished
 * component and calls CheckGameType itself; the second relies on the decision made while the
 * component is added. Some inputs are static and outlive the engine, so both tests put them back
 * at the end.
 */
#include <gtest/gtest.h>

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "gameplay/SaveManager.h"
#include "online/PlayerAccount.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "story/StoryScr.h"
#include "support/TempDataFolder.h"

TEST(GameType, DecidedByLevelNameChapterAndContinuePoint) {
    struct Case {
        std::string levelName;
        bool story;
        bool noSaves;
        int continueAt;
        int gameType;
        int stage;
        bool loaded;
        int continueAfter;
    };
    // Only a story level uses up the continue point: with 3 it starts at stage 3 and the point
    // returns to -1, while the challenge row keeps its 2. With noSaves the point is cleared as
    // well, but the stage stays 0.
    const Case cases[] = {
        {"cm3", false, false, -1, MyConst::MAP_TYPE_CM, 0, false, -1},
        {"cm3", true, false, 2, MyConst::MAP_TYPE_CM, 0, false, 2}, // a challenge name wins
        {"", false, false, -1, MyConst::MAP_TYPE_CASTOM, 0, false, -1},
        {"story4", true, false, -1, MyConst::MAP_TYPE_STORY, 0, false, -1},
        {"story4", true, false, 3, MyConst::MAP_TYPE_STORY, 3, true, -1},
        {"story4", true, true, 3, MyConst::MAP_TYPE_STORY, 0, false, -1},
    };
    TempDataFolder data;
    qx::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelName + (c.story ? " story" : "") + (c.noSaves ? " noSaves" : ""));
        qx::Engine engine;
        qx::GameObject* go = engine.CreateGameObject("GameController");
        // Added before GameScr, so the story component is already on the object when GameScr
        // arrives.
        if (c.story) go->AddComponent<StoryScr>();
        auto* gs = go->AddComponent<GameScr>();
        gs->levelName = c.levelName;
        gs->noSaves = c.noSaves;
        SaveManager::check_point_ID_when_continue = c.continueAt;
        // The name and the noSaves flag can be set only once the component exists, so the decision
        // is run again here.
        gs->CheckGameType();
        EXPECT_EQ(GameScr::gameType, c.gameType);
        EXPECT_EQ(gs->stage, c.stage);
        EXPECT_EQ(gs->isLoaded, c.loaded);
        EXPECT_EQ(SaveManager::check_point_ID_when_continue, c.continueAfter);
        if (c.story) {
            EXPECT_EQ(StoryScr::instance->stage, c.stage);
        }
    }
    SaveManager::check_point_ID_when_continue = -1;
}

TEST(GameType, AFloorIsTheSignedInPlayersOwnWhenItsCreatorIsTheirLogin) {
    TempDataFolder data;
    qx::LogCapture log;
    FloorFileInfo floor;
    floor.name = "Tower";
    floor.creator = "ann";
    GameScr::loadMapInfo = floor;
    for (auto [login, type] : {std::pair{"", MyConst::MAP_TYPE_CASTOM}, {"bob", MyConst::MAP_TYPE_CASTOM},
                               {"ann", MyConst::MAP_TYPE_MY_FLOOR}}) {
        SCOPED_TRACE(login);
        PlayerAccount::owner.reset();
        // The empty login is the signed-out case: owner stays null instead of pointing to an
        // account without a name.
        if (*login) {
            PlayerAccount::owner = std::make_shared<PlayerAccountInfo>();
            PlayerAccount::owner->login = login;
        }
        qx::Engine engine;
        auto* gs = engine.CreateGameObject("GameController")->AddComponent<GameScr>();
        EXPECT_EQ(GameScr::gameType, type);
        EXPECT_EQ(gs->levelName, "Tower");
    }
    PlayerAccount::owner.reset();
    GameScr::loadMapInfo.reset();
}
