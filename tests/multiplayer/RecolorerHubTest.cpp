// The recolourer in a room: a team game's look goes through the master, which takes each player's look
// only from that player and hands it on; solo play in a shared room stays on the firing client.
#include <string>

#include "foundation/MyFunc.h"
#include "gameplay/HubFixture.h"
#include "logic/Dummy.h"
#include "logic/PlayerRecolorer.h"
#include "menus/HeroSkinBodyInGame.h"
#include "platform/net/NetService.h"

using hubtest::Client;

namespace {
constexpr int kBlockId = 61;
const qx::Color kRed(1, 0, 0, 1), kBlue(0, 0, 1, 1);
} // namespace

class RecolorerHubTest : public HubFixture {
protected:
    RecolorerHubTest() {
        // The same figure and recolourer on every client, as the map loader leaves them.
        furnish = [](qx::Engine& e, qx::Transform* world) {
            auto* fig = e.CreateGameObject("60", world)->AddComponent<Dummy>();
            fig->primaryColor = kRed;
            fig->secondaryColor = kBlue;
            fig->skin = "FF00FFFF;00FF00FF;";
            auto* block = e.CreateGameObject("61", world)->AddComponent<PlayerRecolorer>();
            block->target = fig;
            block->selfId = kBlockId;
        };
    }
    static PlayerRecolorer& Block(Client& c) {
        return *c.engine->FindObjectOfType<PlayerRecolorer>();
    }
    // On client `on`, the body colour of client `of`'s hero.
    static qx::Color Body(Client& on, Client& of) {
        return on.gs->GetPlayerGo(of.Actor())->heroSkinBodyInGame->bodyColor;
    }
    static bool SkinOn(Client& on, Client& of) {
        return on.gs->GetPlayerGo(of.Actor())->heroSkinBodyInGame->skinObjects.front()->activeSelf();
    }
    // What a client sends for the recolourer, naming `named` as the player to dress.
    static qx::NetArgs Look(int named) {
        return {kBlockId, qx::NetPlayerRef{named}, MyFunc::ToString(kRed), MyFunc::ToString(kBlue),
                std::string("FF00FFFF;00FF00FF;")};
    }
};

TEST_F(RecolorerHubTest, InATeamGameTheFiringPlayersHeroTakesTheLookOnEveryClient) {
    Client& a = Join();
    Client& b = Join();
    const qx::Color start = Body(a, a);
    ASSERT_NE(start, kRed);
    b.Use();
    Block(b).DoIt();
    EXPECT_NE(Body(b, b), kRed); // nothing before the master has it
    Frame(3);
    for (Client* on : {&a, &b}) {
        EXPECT_EQ(Body(*on, b), kRed);
        EXPECT_TRUE(SkinOn(*on, b));
        EXPECT_EQ(Body(*on, a), start); // the master's own hero is not the sender's
    }
    EXPECT_FALSE(log.Contains("refused"));
    // The master's own firing reaches the others too.
    a.Use();
    Block(a).DoIt();
    Frame(3);
    EXPECT_EQ(Body(b, a), kRed);
}

TEST_F(RecolorerHubTest, APeerCannotDressAnotherPlayersHeroNorSpeakForTheMaster) {
    Client& a = Join();
    Client& b = Join();
    Client& c = Join();
    const qx::Color start = Body(a, a);
    struct Case {
        const char* what;
        qx::NetTarget to;
        qx::NetArgs args;
        const char* refusal;
    } cases[] = {
        {"names the master's hero", qx::NetTarget::Master(), Look(a.Actor()), "names another player's hero"},
        {"names a third hero", qx::NetTarget::Master(), Look(c.Actor()), "names another player's hero"},
        {"poses as the master's hand-on", qx::NetTarget::Player(c.Actor()), Look(b.Actor()), "not from the master"},
        {"wrong shape", qx::NetTarget::Master(), {kBlockId, qx::NetPlayerRef{b.Actor()}}, "wrong arguments"},
        {"a colour that is no colour", qx::NetTarget::Master(),
         {kBlockId, qx::NetPlayerRef{b.Actor()}, std::string(100, 'F'), std::string("FF"), std::string()},
         "no colour"},
    };
    for (const Case& k : cases) {
        log.Clear();
        b.Use();
        b.net->Rpc(GameScr::VIEW_ID, PlayerRecolorer::CALL, k.to, k.args);
        Frame(3);
        EXPECT_TRUE(log.Contains(k.refusal)) << k.what;
        for (Client* on : {&a, &b, &c})
            for (Client* of : {&a, &b, &c})
                EXPECT_EQ(Body(*on, *of), start) << k.what;
    }
}

TEST_F(RecolorerHubTest, SoloPlayInASharedRoomDressesOnlyTheLocalHeroAtOnce) {
    roomMode = 0;
    Client& a = Join();
    Client& b = Join();
    ASSERT_EQ(GameScr::mode, 0);
    const qx::Color start = Body(a, b);
    b.Use();
    Block(b).DoIt();
    EXPECT_EQ(Body(b, b), kRed);
    Frame(3);
    EXPECT_EQ(Body(a, b), start);
}
