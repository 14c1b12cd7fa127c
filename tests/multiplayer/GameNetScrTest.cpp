#include "gameplay/HubFixture.h"

#include "foundation/MyConst.h"
#include "gameplay/HeroScr.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Registry.h"
#include "story/StoryScr.h"
#include "world/KeyScr.h"

using hubtest::Client;
using hubtest::NetDoor;

QX_COMPONENT(NetDoor) {}

namespace {
const qx::NetRoom& RoomOf(const Client& c) {
    const qx::NetRoom* room = c.net->CurrentRoom();
    EXPECT_NE(room, nullptr);
    static const qx::NetRoom none;
    return room ? *room : none;
}
} // namespace

class GameNetScrTest : public HubFixture {
protected:
    ~GameNetScrTest() override {
        MyConst::WANT_OFFLINE = false;
        MyConst::gameState = GameState::Menu;
        GameScr::gameType = 0;
        GameScr::loadMapInfo.reset();
    }
};

TEST_F(GameNetScrTest, SoloPlayersOfOneLevelMeetInItsRoomAndTheNinthGetsAnother) {
    for (int i = 0; i < 9; ++i) {
        Solo("bridge");
        Frame(8); // one after another, as players start the level
    }
    const std::string shared = RoomOf(*clients[0]).name;
    for (int i = 0; i < 9; ++i) {
        Client& c = *clients[static_cast<size_t>(i)];
        SCOPED_TRACE(i);
        ASSERT_TRUE(c.net->InRoom());
        const qx::NetRoom& room = RoomOf(c);
        EXPECT_EQ(room.name == shared, i < 8);
        EXPECT_EQ(room.props.at("map").asString(), "solobridge");
        EXPECT_EQ(room.props.at("type").asString(), "h");
        EXPECT_EQ(room.props.at("mode").asInt(-1), 0);
        EXPECT_EQ(room.maxPlayers, 8);
        EXPECT_EQ((std::vector<std::string>{"map", "mode", "type"}), room.lobbyKeys);
        // The offline hero gave way to a networked one that everybody in the room sees.
        ASSERT_TRUE(c.gs->player);
        EXPECT_TRUE(c.gs->player->iOnlinePlayer);
        EXPECT_NE(c.gs->player.get(), c.gs->offlinePlayer.get());
        EXPECT_FALSE(c.gs->offlinePlayer->gameObject()->activeSelf());
        EXPECT_EQ(c.gs->playerList.size(), i < 8 ? 8u : 1u);
    }
}

TEST_F(GameNetScrTest, ALevelThatConnectsByItselfJoinsItsRoomOnceConnectedNotAtTheNextRespawn) {
    // Started from the command line: nothing connected before the level, no connection keeper.
    for (int i = 0; i < 2; ++i) Play(hub.NewClient("cold" + std::to_string(i)), "bridge");
    Frame(8);
    for (auto& c : clients) {
        ASSERT_TRUE(c->net->InRoom()) << c->net->LocalPlayer().nickName;
        EXPECT_EQ(RoomOf(*c).name, RoomOf(*clients[0]).name);
        EXPECT_EQ(c->gs->playerList.size(), 2u);
        EXPECT_EQ(c->gs->stage, 0);  // no respawn was needed
    }
}

TEST_F(GameNetScrTest, TheNetworkedHeroStartsWhereTheOfflineOneWasAndCarriesItsKeys) {
    // Two keys in the level; the offline hero picks up the first before the room is joined.
    furnish = [](qx::Engine& e, qx::Transform* world) {
        for (int i = 0; i < 2; ++i) e.CreateGameObject("key" + std::to_string(i), world)->AddComponent<KeyScr>();
    };
    Client& a = Solo();
    a.Use();
    a.engine->Step(); // the offline hero exists, the room is being looked for
    ASSERT_TRUE(a.gs->offlinePlayer && a.gs->offlinePlayer->hs);
    ASSERT_EQ(a.gs->keyMassive.size(), 2u);
    KeyScr& carried = static_cast<KeyScr&>(*a.gs->keyMassive[0].owner);
    KeyScr& lying = static_cast<KeyScr&>(*a.gs->keyMassive[1].owner);
    a.gs->offlinePlayer->hs->setPosTo({4.5f, 2.f, 0});
    carried.SetTarget(a.gs->offlinePlayer->hs.get());
    a.Keep();
    Frame(8);
    ASSERT_TRUE(a.net->InRoom());
    ASSERT_TRUE(a.gs->player->hs);
    EXPECT_NEAR(a.gs->player->hs->getPos().x, 4.5f, 0.05f);
    EXPECT_EQ(PlayerGOscr::instance.get(), a.gs->player.get());
    EXPECT_EQ(carried.target.get(), a.gs->player->hs.get());
    EXPECT_FALSE(lying.target);
    // Back to the offline hero: the key comes along again.
    a.Use();
    a.gns->GoLeave(false, true);
    a.Keep();
    Frame(4);
    ASSERT_EQ(a.gs->player.get(), a.gs->offlinePlayer.get());
    EXPECT_EQ(carried.target.get(), a.gs->offlinePlayer->hs.get());
    EXPECT_FALSE(lying.target);
}

TEST_F(GameNetScrTest, LevelKeysAndRoomTypes) {
    Client& a = Solo("cm3");
    a.Use();
    struct Case {
        GameState state;
        int gameType;
        int floor;   // -1: no floor descriptor
        int chapter; // -1: no chapter controller
        const char* key;
        const char* type;
    };
    const Case cases[] = {
        {GameState::Floor, 0, 57, -1, "floor_57", "f"},
        {GameState::Story, MyConst::MAP_TYPE_STORY, -1, 4, "story_4", "s"},
        {GameState::Hard_level, 0, -1, -1, "solocm3", "h"},
        {GameState::Custom_map, 0, -1, -1, "solocm3", "h"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        MyConst::gameState = k.state;
        GameScr::gameType = k.gameType;
        GameScr::loadMapInfo.reset();
        if (k.floor >= 0) {
            FloorFileInfo floor;
            floor.floor_id = k.floor;
            GameScr::loadMapInfo = floor;
        }
        qx::GameObject* story = nullptr;
        if (k.chapter >= 0) {
            story = a.engine->CreateGameObject("story");
            story->AddComponent<StoryScr>()->level = k.chapter;
        }
        EXPECT_EQ(GameNetScr::LevelKey(), k.key);
        EXPECT_EQ(GameNetScr::RoomType(), k.type);
        if (story) a.engine->DestroyImmediate(story);
    }
    // A map played from a file has no level name: the map's own name keys its room.
    MyConst::gameState = GameState::Custom_map;
    GameScr::gameType = 0;
    GameScr::loadMapInfo.reset();
    a.gs->levelName.clear();
    SaveLoadMap::SetMapFile("/somewhere/maps/bridge.qxmap");
    EXPECT_EQ(GameNetScr::LevelKey(), "solobridge");
    SaveLoadMap::SetMapFile("");
}

TEST_F(GameNetScrTest, OfflinePlayOrATeamGameNeverLooksForARoom) {
    for (int teamMode : {0, 1}) {
        SCOPED_TRACE(teamMode);
        MyConst::WANT_OFFLINE = teamMode == 0;
        GameScr::mode = teamMode;
        Client& c = Solo();
        Frame(8);
        EXPECT_FALSE(c.net->InRoom());
        EXPECT_FALSE(c.net->InLobby());
        ASSERT_TRUE(c.gs->player);
        EXPECT_FALSE(c.gs->player->iOnlinePlayer);
    }
}

TEST_F(GameNetScrTest, LeaveSequences) {
    Client& a = Solo();
    Frame(8);
    Client& b = Solo();
    Frame(8);
    ASSERT_TRUE(a.net->InRoom() && b.net->InRoom());
    ASSERT_EQ(a.gs->playerList.size(), 2u);

    // A story win: the room is left and the offline hero comes back where the networked one was.
    b.Use();
    b.gs->player->hs->setPosTo({7.f, 1.f, 0});
    b.gns->GoLeave(false, true);
    b.Keep();
    Frame(4);
    EXPECT_FALSE(b.net->InRoom());
    ASSERT_TRUE(b.gs->player);
    EXPECT_EQ(b.gs->player.get(), b.gs->offlinePlayer.get());
    EXPECT_FALSE(b.gs->player->iOnlinePlayer);
    EXPECT_TRUE(b.gs->player->gameObject()->activeSelf());
    EXPECT_NEAR(b.gs->player->hs->getPos().x, 7.f, 0.05f);
    EXPECT_EQ(PlayerGOscr::instance.get(), b.gs->player.get());
    // Nothing of the room is left in b's level, and the other side no longer lists b.
    EXPECT_EQ(b.engine->FindObjectsOfType<PlayerGOscr>(false).size(), 1u);
    EXPECT_EQ(a.gs->playerList.size(), 1u);
    // Joining the lobby again in this scene starts no new search.
    b.net->JoinLobby();
    Frame(6);
    EXPECT_FALSE(b.net->InRoom());

    // The leave button: the room is left and the menu is asked for.
    log.Clear();
    a.Use();
    a.gns->GoLeave(true, true);
    a.Keep();
    Frame(4);
    EXPECT_FALSE(a.net->InRoom());
    EXPECT_EQ(a.engine->ActiveSceneName(), "Menu");
}

TEST_F(GameNetScrTest, OnlyTheMastersKickIsObeyed) {
    Client& a = Solo();
    Frame(8);
    Client& b = Solo();
    Frame(8);
    Client& c = Solo();
    Frame(8);
    ASSERT_TRUE(a.net->IsMasterClient());
    ASSERT_EQ(a.gs->playerList.size(), 3u);
    // b tries to kick c: nobody obeys.
    b.Use();
    b.gns->callKickMe(c.Actor());
    b.Keep();
    Frame(4);
    EXPECT_TRUE(c.net->InRoom());
    for (Client* k : {&a, &b, &c}) EXPECT_EQ(k->gs->playerList.size(), 3u);
    // The master kicks c: c leaves for the menu, the others drop it.
    a.Use();
    a.gns->callKickMe(c.Actor());
    a.Keep();
    Frame(6);
    EXPECT_FALSE(c.net->InRoom());
    EXPECT_EQ(a.gs->playerList.size(), 2u);
    EXPECT_EQ(b.gs->playerList.size(), 2u);
}

TEST_F(GameNetScrTest, TheOfflineServiceOpensNoRoom) {
    // A level played with no room server installed keeps its offline hero.
    auto engine = std::make_unique<qx::Engine>();
    GameNetScr::instance = nullptr;
    Build(*engine, "bridge");
    // Asked again, as at every respawn from a stage.
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 4; ++i) engine->Step();
        GameScr::instance->tryJoinRoom();
    }
    for (int i = 0; i < 4; ++i) engine->Step();
    qx::NetService& net = qx::NetModule::Of(*engine);
    EXPECT_TRUE(net.IsOfflineMode());
    EXPECT_FALSE(net.InRoom());
    ASSERT_TRUE(GameScr::instance && GameScr::instance->player);
    EXPECT_FALSE(GameScr::instance->player->iOnlinePlayer);
    engine.reset();
}
