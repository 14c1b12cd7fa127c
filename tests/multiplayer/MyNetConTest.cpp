/*
 * Drives a menu's connection keeper against an in-process hub and checks what the player would see
 * and which region is asked for. The fixture installs one hub client in the engine, and each test
 * builds the menu, then advances time by running frames, since connecting and rechecking happen
 * only as frames run. Stored preferences, the language variable, the offline flag and the
 * published keeper outlive a test, so they are set or cleared around each one, before the menu is
 * made.
 */
#include <cstdlib>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/MyConst.h"
#include "menus/CheckOnlineStuff.h"
#include "multiplayer/MyNetCon.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/net/NetHub.h"
#include "platform/net/NetModule.h"
#include "platform/ui/Text.h"

namespace {

// A menu with a connection keeper, its indicator and region label, on a hub client.
struct KeeperFixture : ::testing::Test {
    qx::Engine engine;
    qx::NetHub hub;
    std::shared_ptr<qx::NetClient> client = hub.NewClient("me");
    CheckOnlineStuff* cos = nullptr;
    MyNetCon* keeper = nullptr;
    std::string savedLang;

    void SetUp() override {
        // Copied into a string at once, because the setenv below may invalidate the pointer getenv
        // returned.
        if (const char* l = std::getenv("LANG")) savedLang = l;
        ::setenv("LANG", "en_GB.UTF-8", 1);
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        qx::PlayerPrefs::DeleteAll();
        MyConst::WANT_OFFLINE = false;
        engine.Module<qx::NetModule>().Install(client);
    }
    void TearDown() override {
        MyConst::WANT_OFFLINE = false;
        // The static would otherwise outlive the engine, which is destroyed with the fixture's
        // members only after this method.
        MyNetCon::instance.reset();
        ::setenv("LANG", savedLang.c_str(), 1);
    }
    void MakeMenu() {
        // The components name their text targets by child, so "label" and "region" must match the
        // children's names below.
        nlohmann::json node = {
            {"name", "menu"},
            {"components", {{{"type", "CheckOnlineStuff"}, {"onlinePlayers", "label"}},
                            {{"type", "MyNetCon"}, {"cos", ""}, {"regionText", "region"}}}},
            {"children", {{{"name", "label"}, {"components", {{{"type", "Text"}}}}},
                          {{"name", "region"}, {"components", {{{"type", "Text"}}}}}}},
        };
        qx::GameObject* go = engine.InstantiateJson(node, "test menu");
        cos = go->GetComponent<CheckOnlineStuff>();
        keeper = go->GetComponent<MyNetCon>();
    }
    // Counts 60 frames to a second and drops any fraction of a frame: Seconds(11) runs 660 frames,
    // without waiting in real time.
    void Seconds(float s) { engine.RunFrames(int(s * 60)); }
    qx::NetModule& Net() { return engine.Module<qx::NetModule>(); }
};

} // namespace

TEST_F(KeeperFixture, ConnectsShowsTheStateAndJoinsTheLobby) {
    MakeMenu();
    EXPECT_EQ(cos->state, CheckOnlineStuff::CONNECTING);
    engine.Step();  // the first check runs in the first frame, before the service answered
    EXPECT_EQ(cos->shown, "Reconnect");
    engine.RunFrames(3);
    EXPECT_TRUE(client->InLobby());
    Seconds(5);
    EXPECT_EQ(cos->shown, "Online 1");
    EXPECT_EQ(keeper->regionText->text, "local");
    EXPECT_EQ(MyNetCon::instance.get(), keeper);
}

TEST_F(KeeperFixture, ReconnectsWithinFiveSecondsOfALoss) {
    MakeMenu();
    engine.RunFrames(4);
    ASSERT_TRUE(client->IsConnected());
    hub.Drop(*client);
    engine.RunFrames(2);
    EXPECT_FALSE(client->IsConnected());
    // A little over five seconds, so a check falls inside the wait wherever in its interval the
    // loss came.
    Seconds(5.1f);
    EXPECT_TRUE(client->InLobby());
}

TEST_F(KeeperFixture, OfflineWantedNeverConnects) {
    MyConst::WANT_OFFLINE = true;
    MakeMenu();
    Seconds(11);
    EXPECT_EQ(client->State(), qx::NetState::Disconnected);
    EXPECT_EQ(cos->shown, "Offline");
}

TEST_F(KeeperFixture, RegionComesFromTheStoredChoiceOrARussianDevice) {
    ::setenv("LANG", "ru_RU.UTF-8", 1);
    MakeMenu();
    EXPECT_EQ(Net().fixedRegion, "ru");
    engine.RunFrames(3);
    MyNetCon::instance.reset();
    // A keeper made while connected leaves the region alone, whatever is stored.
    qx::PlayerPrefs::SetString("CloudRegion", "us");
    MakeMenu();
    EXPECT_EQ(Net().fixedRegion, "ru");
}

TEST_F(KeeperFixture, DefMeansTheServicesOwnChoiceAndReconnects) {
    // Must be stored before the menu is made: the region is already expected below with no frame
    // run.
    qx::PlayerPrefs::SetString("CloudRegion", "eu");
    MakeMenu();
    EXPECT_EQ(Net().fixedRegion, "eu");
    engine.RunFrames(3);
    ASSERT_TRUE(client->IsConnected());
    keeper->changeCloudRegion("def");
    // An absent key would read back as "unset", so this also proves that the choice was written.
    EXPECT_EQ(qx::PlayerPrefs::GetString("CloudRegion", "unset"), "");
    EXPECT_EQ(Net().fixedRegion, "");
    EXPECT_FALSE(client->IsConnected());
    std::string label = keeper->regionText->text;
    Seconds(1);
    EXPECT_EQ(keeper->regionText->text, label);  // the label waits for the next check
    // With the second above this makes about 5.2, just past the five-second check.
    Seconds(4.2f);
    EXPECT_TRUE(client->IsConnected());
}
