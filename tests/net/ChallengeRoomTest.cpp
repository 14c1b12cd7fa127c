// A challenge level against the real room server: played solo it joins the level's shared room, and
// a team room made for it (as the menu makes one) plays it as a team with the room's shared lives.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "gameplay/PlayerGOscr.h"
#include "multiplayer/RoomProps.h"
#include "net/RoomServerProcess.h"
#include "platform/Engine.h"
#include "platform/net/EnetLink.h"
#include "platform/net/NetModule.h"
#include "support/TempDataFolder.h"

using qx::test::RoomServerProcess;

namespace {
// Gives each test a room server process of its own, connections to it and a bounded wait. The
// server is declared after the data folder, so it is destroyed first.
class ChallengeRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<RoomServerProcess>(std::vector<std::string>{"--timeout-ms", "1500"});
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(server->Running()) << RoomServerProcess::Binary();
    }
    void TearDown() override {
        if (HasFailure() && server) std::cerr << server->Output();
        // The mode is static, so the team test's 1 would otherwise carry over into the next test.
        GameScr::mode = 0;
    }

    std::shared_ptr<qx::EnetNetService> Connected(const std::string& nick) {
        auto net = std::make_shared<qx::EnetNetService>(server->Address());
        net->SetNickName(nick);
        net->Connect("");
        // Nothing else polls the connection yet, so the wait does it. A timeout is recorded as a
        // failure, but the connection is still returned.
        EXPECT_TRUE(Until([&] { return net->IsConnectedAndReady(); }, [&] { net->Poll(); })) << nick;
        return net;
    }

    // Runs `step` until `done` or the time is up.
    static bool Until(const std::function<bool()>& done, const std::function<void()>& step, double seconds = 5) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            // Steps before checking, so the condition sees the result of the latest step; the
            // short sleep below leaves the server process time to answer.
            step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    TempDataFolder data;
    std::unique_ptr<RoomServerProcess> server;
};
} // namespace

TEST_F(ChallengeRoomTest, ASoloLevelMeetsOthersInItsSharedRoom) {
    auto net = Connected("solo");
    qx::Engine engine;
    engine.Module<qx::NetModule>().Install(net);
    engine.LoadSceneNow("cm3");
    // The test never asks for a room itself: loading the scene leads to the join, and stepping the
    // engine now drives the installed connection in place of Poll.
    ASSERT_TRUE(Until([&] { return net->InRoom() && PlayerGOscr::instance && PlayerGOscr::instance->iOnlinePlayer; },
                      [&] { engine.Step(); }));
    const qx::NetRoom* room = net->CurrentRoom();
    ASSERT_NE(room, nullptr);
    // The solo room's map carries a "solo" prefix, unlike a team room for the same level, which is
    // plain "cm3".
    EXPECT_EQ(room->props.at("map").asString(), "solocm3");
    EXPECT_EQ(room->props.at("mode").asInt(-1), 0);
    ASSERT_TRUE(GameScr::instance);
    EXPECT_EQ(GameScr::instance->levelName, "cm3");
    EXPECT_EQ(GameScr::instance->Summary()["lives"], 1);
}

TEST_F(ChallengeRoomTest, ATeamRoomPlaysTheLevelItNames) {
    auto net = Connected("host");
    // The room is joined before an engine exists, so the wait below polls the connection directly.
    net->JoinOrCreateRoom("4242", RoomProps::ChallengeTeamRoom(7, "{}"));
    ASSERT_TRUE(Until([&] { return net->InRoom(); }, [&] { net->Poll(); }));
    // Set before the scene loads, so that the level starts as a team game.
    GameScr::mode = 1;
    qx::Engine engine;
    engine.Module<qx::NetModule>().Install(net);
    // Has to name the same level as the room: number 7 above makes the map "cm7".
    engine.LoadSceneNow("cm7");
    // Being in a room proves nothing here, as that was already so; the wait is for the networked
    // hero.
    ASSERT_TRUE(Until([&] { return PlayerGOscr::instance && PlayerGOscr::instance->iOnlinePlayer; },
                      [&] { engine.Step(); }));
    ASSERT_TRUE(GameScr::instance);
    EXPECT_EQ(GameScr::instance->levelName, "cm7");
    EXPECT_EQ(GameScr::gameType, MyConst::MAP_TYPE_CM);
    const nlohmann::json summary = GameScr::instance->Summary();
    EXPECT_EQ(summary["mode"], 1);
    EXPECT_EQ(summary["lives"], MyConst::TEAM_LIVES);
    EXPECT_EQ(net->CurrentRoom()->name, "4242") << "the team stays in its own room";
}
