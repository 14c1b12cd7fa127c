// The level's room controller against the real room server: solo players of one level meet in its
// room over ENet, and only the master's kick is obeyed.
#include <chrono>
#include <functional>
#include <thread>

#include "gameplay/HubFixture.h"
#include "gameplay/HeroScr.h"
#include "menus/CosmeticsManager.h"
#include "menus/HeroSkinBodyInGame.h"
#include "multiplayer/RoomProps.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/MarkedSkin.h"
#include "net/RoomServerProcess.h"
#include "platform/Registry.h"
#include "platform/net/EnetLink.h"

using hubtest::Client;
using hubtest::NetDoor;
using qx::test::RoomServerProcess;

QX_COMPONENT(NetDoor) {}

namespace {

class ServerLevelTest : public HubFixture {
protected:
    void SetUp() override {
        server = std::make_unique<RoomServerProcess>(std::vector<std::string>{"--timeout-ms", "1500"});
        ASSERT_TRUE(server->Running()) << RoomServerProcess::Binary();
    }
    void TearDown() override {
        if (HasFailure() && server) std::cerr << server->Output();
    }

    // Steps every client's level (each polls its service once a frame) until `done` or the time is up.
    bool Until(const std::function<bool()>& done, double seconds = 5) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // A solo player of "bridge" over ENet, connected before its level starts, with the player
    // properties the customisation window would have published.
    Client& Player(const std::string& nick, const qx::NetProps& look = {}) {
        auto net = std::make_shared<qx::EnetNetService>(server->Address());
        net->SetNickName(nick);
        if (!look.empty()) net->SetPlayerProperties(look, false);
        net->Connect("");
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!net->IsConnectedAndReady() && std::chrono::steady_clock::now() < end) {
            net->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(net->IsConnectedAndReady()) << nick;
        return Play(net, "bridge");
    }

    std::unique_ptr<RoomServerProcess> server;
};

} // namespace

TEST_F(ServerLevelTest, SoloPlayersMeetInTheLevelsRoomAndOnlyTheMasterKicks) {
    Client& a = Player("a");
    ASSERT_TRUE(Until([&] { return a.net->InRoom() && a.gs->player && a.gs->player->iOnlinePlayer; }));
    Client& b = Player("b");
    ASSERT_TRUE(Until([&] { return b.net->InRoom() && a.gs->playerList.size() == 2 && b.gs->playerList.size() == 2; }));
    EXPECT_EQ(a.net->CurrentRoom()->name, b.net->CurrentRoom()->name);
    EXPECT_EQ(a.net->CurrentRoom()->props.at("map").asString(), "solobridge");
    ASSERT_TRUE(a.net->IsMasterClient());

    // b's kick of the master is stamped with b's actor by the server and ignored everywhere.
    log.Clear();
    b.Use();
    b.gns->callKickMe(a.Actor());
    b.Keep();
    EXPECT_TRUE(Until([&] { return log.Contains("not the master: ignored"); }));
    Until([] { return false; }, 0.3);
    EXPECT_TRUE(a.net->InRoom());
    EXPECT_EQ(a.gs->playerList.size(), 2u);

    // The master's kick takes b out; a's level drops b's hero.
    a.Use();
    a.gns->callKickMe(b.Actor());
    a.Keep();
    EXPECT_TRUE(Until([&] { return !b.net->InRoom() && a.gs->playerList.size() == 1; }));
    EXPECT_TRUE(a.net->InRoom());
}

namespace {
// The hero that stands for `actor` in a client's level.
PlayerGOscr* HeroOf(Client& c, int actor) {
    for (const auto& p : c.gs->playerList)
        if (p && p->player == actor) return p.get();
    return nullptr;
}
} // namespace

TEST_F(ServerLevelTest, APlayersLookShowsOnItsHeroElsewhereAndADamagedOneChangesNothing) {
    const qx::NetProps look{{RoomProps::BODY_R, 0.f},     {RoomProps::BODY_G, 1.f},  {RoomProps::BODY_B, 0.f},
                            {RoomProps::PANTS_R, 1.f},    {RoomProps::PANTS_G, 0.f}, {RoomProps::PANTS_B, 0.f},
                            {RoomProps::SKIN, MarkedSkin()}, {RoomProps::EQUIPPED_COSMETICS, std::string("2?0000FFFF;0;")}};
    Client& a = Player("a", look);
    ASSERT_TRUE(Until([&] { return a.net->InRoom() && a.gs->player; }));
    Client& b = Player("b");
    ASSERT_TRUE(Until([&] { return HeroOf(b, a.Actor()) && HeroOf(b, a.Actor())->hs; }));
    const HeroSkinBodyInGame& seen = *HeroOf(b, a.Actor())->hs->heroSkinBodyInGame;
    EXPECT_EQ(seen.bodyColor, qx::Color(0, 1, 0, 1));
    EXPECT_EQ(seen.pantsColor, qx::Color(1, 0, 0, 1));
    ASSERT_TRUE(seen.skinObjects.front()->activeSelf());
    const qx::Texture2D& tex = *seen.skinSprites.front()->sprite->texture;
    EXPECT_EQ(tex.GetPixel32(0, tex.height() - 1), (qx::Color32{255, 0, 0, 255})) << "the first row on top";
    const CosmeticsManager& worn = *seen.GetComponent<CosmeticsManager>();
    ASSERT_EQ(worn.GetEquipped().size(), 2u);
    EXPECT_EQ(worn.GetEquippedById(2)->CustomColors.front(), (qx::Color32{0, 0, 255, 255}));
    EXPECT_LT(worn.BaseLayer, 14) << "another player's accessories draw below the local hero's";

    // Read once: a later change of a's properties leaves b's copy as it was.
    a.net->SetPlayerProperties({{RoomProps::BODY_G, 0.f}, {RoomProps::EQUIPPED_COSMETICS, std::string("")}});
    ASSERT_TRUE(Until([&] {
        const qx::NetPlayer* p = b.net->FindPlayer(a.Actor());
        return p && p->props.at(RoomProps::BODY_G).asFloat() == 0.f;
    }));
    Until([] { return false; }, 0.2);
    EXPECT_EQ(seen.bodyColor, qx::Color(0, 1, 0, 1));
    EXPECT_EQ(worn.GetEquipped().size(), 2u);

    // A damaged look from a peer: the hero keeps the template's look and wears nothing.
    log.Clear();
    const qx::NetProps damaged{{RoomProps::BODY_R, std::string("red")}, {RoomProps::SKIN, std::string("not a skin at all")},
                               {RoomProps::EQUIPPED_COSMETICS, std::string("x?zz;")}};
    Client& c = Player("c", damaged);
    ASSERT_TRUE(Until([&] { return HeroOf(b, c.Actor()) && HeroOf(b, c.Actor())->hs; }));
    const HeroSkinBodyInGame& plain = *HeroOf(b, c.Actor())->hs->heroSkinBodyInGame;
    EXPECT_EQ(plain.bodySprites.front()->color, qx::Color::white());
    EXPECT_FALSE(plain.skinObjects.front()->activeSelf());
    EXPECT_TRUE(plain.GetComponent<CosmeticsManager>()->GetEquipped().empty());
    EXPECT_TRUE(log.Contains("look is damaged"));
}
