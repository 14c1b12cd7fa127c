// The player object and hero body between clients of a room: deaths, graves and revivals reach
// everyone, and calls from the wrong sender change nothing.
#include "gameplay/AnimatorControllerScr.h"
#include "gameplay/GraveScr.h"
#include "gameplay/HeroEffects.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/HubFixture.h"
#include "gameplay/MindScr.h"
#include "gameplay/ReviveAnim.h"
#include "menus/HeroSkinBodyInGame.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

using hubtest::Client;

class HeroHubTest : public HubFixture {
protected:
    // On client `on`, the player object of client `of`.
    static PlayerGOscr& P(Client& on, Client& of) { return *on.gs->GetPlayerGo(of.Actor()); }
    static qx::Vector3 At(PlayerGOscr& p) { return p.GetPos(); }
};

TEST_F(HeroHubTest, EveryClientHoldsOnePassiveCopyPerOtherPlayerConvertedOnce) {
    Client& a = Join();
    Client& b = Join();
    for (Client* c : {&a, &b})
        ASSERT_EQ(c->gs->playerList.size(), 2u);
    a.Use();
    EXPECT_EQ(a.me.get(), &P(a, a));
    PlayerGOscr& copy = P(a, b);
    EXPECT_FALSE(copy.pvIsMine());
    EXPECT_EQ(copy.hs->rb->bodyType(), qx::RigidbodyType2D::Static);
    EXPECT_TRUE(copy.hms->isAnotherPlayer);
    for (qx::Collider2D* col : copy.hero->GetComponentsInChildren<qx::Collider2D>(true))
        EXPECT_FALSE(col->enabled());
    // One shift behind the own hero, though the conversion is asked for twice.
    auto order = [](PlayerGOscr& p) { return p.heroSkinBodyInGame->bodySprites.front()->sortingOrder; };
    EXPECT_EQ(order(copy), order(P(a, a)) - 21);
    EXPECT_TRUE(P(a, a).hs->rb->bodyType() == qx::RigidbodyType2D::Dynamic);
    EXPECT_EQ(copy.nickText->text, "p2");
}

TEST_F(HeroHubTest, TheOwnersFacingReachesItsCopies) {
    Client& a = Join();
    Client& b = Join();
    a.Use();
    a.me->hms->SetTurn(-1.f);
    Frame(3);
    EXPECT_LT(P(b, a).hms->GetTurn().x, 0);
}

TEST_F(HeroHubTest, ATeamDeathLeavesAGraveEverywhereAndAFullRingRevivesAtTheReviverOnce) {
    Client& a = Join();
    Client& b = Join();
    a.Use();
    a.me->hs->setPosTo({4, 0, 0});
    a.me->hs->takeHit(1);
    a.me->hs->takeHit(1); // the same frame: one death is sent
    Frame(2);
    for (Client* c : {&a, &b}) {
        PlayerGOscr& dead = P(*c, a);
        EXPECT_TRUE(dead.isDead);
        EXPECT_EQ(dead.lives, 0);
        EXPECT_TRUE(dead.graveScr->IsShown());
        EXPECT_FALSE(P(*c, b).isDead);
    }
    // The reviver stands by the grave on both screens (copies are not moved by this test's level).
    for (Client* c : {&a, &b})
        P(*c, b).hs->setPosTo({5.5f, 0, 0});
    log.Clear();
    Frame(30);
    EXPECT_LT(P(a, a).graveScr->_spriteMask->alphaCutoff, 1.f); // the dead player's ring fills too
    EXPECT_TRUE(P(b, a).isDead);
    Frame(40);
    for (Client* c : {&a, &b}) {
        PlayerGOscr& revived = P(*c, a);
        EXPECT_FALSE(revived.isDead);
        EXPECT_FALSE(revived.graveScr->IsShown());
        EXPECT_FLOAT_EQ(At(revived).x, 5.5f);
        EXPECT_TRUE(revived.hs->isInvulnerability);
    }
    b.Use();
    EXPECT_TRUE(b.me->hs->isInvulnerability); // the reviver's own protection
    EXPECT_FALSE(log.Contains("refused")) << "the revival was asked for once";

    // A second death before a checkpoint leaves a final grave that nobody can use.
    a.Use();
    Frame(200); // protection over
    a.Use();
    a.me->hs->takeHit(1);
    Frame(2);
    for (Client* c : {&a, &b})
        EXPECT_FALSE(P(*c, a).graveScr->CanRevive());
    Frame(90);
    EXPECT_TRUE(P(b, a).isDead);
}

TEST_F(HeroHubTest, ForgedCallsFromTheWrongSenderChangeNothing) {
    Client& a = Join();
    Client& b = Join();
    a.Use();
    const int view = a.me->pv;
    for (Client* c : {&a, &b})
        P(*c, a).hs->setPosTo({4, 0, 0});
    Frame(1);
    using T = qx::NetTarget;
    const qx::Vector3 far{30, 0, 0};
    struct Case {
        const char* call;
        qx::NetArgs args;
        const char* logged;
    };
    const std::vector<Case> before = {
        {"die", {far, 5}, "Неавторизованная попытка 'die' от p2 над игроком p1!"},
        {"teleportTo", {far}, "Неавторизованная попытка 'teleportTo' от p2 над игроком p1!"},
        {"FormTo", {1, far, false}, "Неавторизованная попытка 'FormTo' от p2 над игроком p1!"},
        {"say", {99}, "no emote 99"},
        {"say", {-1}, "no emote -1"},
        {"die", {far}, "refused \"die\""},
    };
    // b sends the call on a's view; the refusal is logged.
    auto forge = [&](const Case& k) {
        log.Clear();
        b.net->Rpc(view, k.call, T::All(), k.args);
        Frame(2);
        EXPECT_TRUE(log.Contains(k.logged));
    };
    for (const Case& k : before) {
        SCOPED_TRACE(k.call);
        forge(k);
        for (Client* c : {&a, &b}) {
            PlayerGOscr& p = P(*c, a);
            EXPECT_FALSE(p.isDead);
            EXPECT_FLOAT_EQ(At(p).x, 4);
            EXPECT_FALSE(p.animCS->flyImage->activeSelf());
            EXPECT_FALSE(p.mindScr->gameObject()->activeSelf());
        }
    }

    // Now dead with a grave: revivals from the wrong sender or from out of reach do nothing.
    a.Use();
    a.me->hs->takeHit(1);
    Frame(2);
    const std::vector<Case> dead = {
        {"goReviveStage", {0}, "Неавторизованная попытка 'goReviveStage' от p2 над игроком p1!"},
        {"goRevivePlace", {far}, "no grave in reach"},
    };
    for (const Case& k : dead) {
        SCOPED_TRACE(k.call);
        forge(k);
        for (Client* c : {&a, &b}) {
            EXPECT_TRUE(P(*c, a).isDead);
            EXPECT_TRUE(P(*c, a).graveScr->IsShown());
        }
    }
    // A sender who is not a player of the room.
    log.Clear();
    P(b, a).OnRemoteCall({view, "goRevivePlace", {qx::Vector3{4, 0, 0}}, 77});
    P(b, a).OnRemoteCall({view, "say", {1}, 77});
    EXPECT_TRUE(log.Contains("refused \"goRevivePlace\" from 77"));
    EXPECT_TRUE(log.Contains("RPC 'say' получен от неавторизованного отправителя: !"));
    EXPECT_TRUE(P(b, a).isDead);
    // The owner itself may go back to a checkpoint.
    a.Use();
    a.me->callReviveStage(1);
    Frame(3);
    for (Client* c : {&a, &b}) {
        EXPECT_FALSE(P(*c, a).isDead);
        EXPECT_FLOAT_EQ(At(P(*c, a)).x, 10);
    }
}

class SoloRoomTest : public HeroHubTest {
protected:
    SoloRoomTest() { roomMode = 0; }
    // a dies at x 4 and is back at the start 0.6 s later with its token spent.
    void DieAtFour(Client& a, Client& b) {
        for (Client* c : {&a, &b})
            P(*c, a).hs->setPosTo({4, 0, 0});
        a.Use();
        a.me->hs->takeHit(1);
        Frame(40);
        a.Use();
        ASSERT_EQ(a.gs->GetTeamLive(), 0);
    }
};

TEST_F(SoloRoomTest, AnotherPlayersCopyLeavesAGraveAndReappearsAfterSixTenthsOfASecond) {
    Client& a = Join();
    Client& b = Join();
    ASSERT_EQ(GameScr::mode, 0);
    for (Client* c : {&a, &b})
        P(*c, a).hs->setPosTo({4, 0, 0});
    a.Use();
    a.me->hs->takeHit(1);
    Frame(2);
    PlayerGOscr& copy = P(b, a);
    EXPECT_FALSE(copy.isDead);
    EXPECT_FALSE(copy.hero->activeSelf());
    EXPECT_TRUE(copy.graveScr->IsShown());
    EXPECT_FLOAT_EQ(copy.graveScr->transform()->position().x, 4);
    EXPECT_TRUE(P(a, a).isDead); // the own client runs the respawn routine
    Frame(40);
    EXPECT_TRUE(copy.hero->activeSelf());
    EXPECT_FALSE(P(a, a).isDead);
    EXPECT_EQ(a.gs->GetTeamLive(), 0);
}

TEST_F(SoloRoomTest, AGraveCompletedByItsOwnerGivesTheTokenBackThereAndShowsTheHeroAtOnceElsewhere) {
    Client& a = Join();
    Client& b = Join();
    DieAtFour(a, b);
    for (Client* c : {&a, &b})
        P(*c, a).hs->setPosTo({3, 0, 0});
    Frame(64);
    a.Use();
    EXPECT_EQ(a.gs->GetTeamLive(), 1);
    for (Client* c : {&a, &b}) {
        PlayerGOscr& p = P(*c, a);
        EXPECT_FALSE(p.graveScr->IsShown());
        EXPECT_TRUE(p.hero->activeSelf());
        EXPECT_FLOAT_EQ(At(p).x, 3);
    }
    EXPECT_FALSE(log.Contains("refused"));
}

TEST_F(SoloRoomTest, AGraveCompletedByAnotherPlayerRevivesThereWithTheRevivalEffect) {
    Client& a = Join();
    Client& b = Join();
    DieAtFour(a, b);
    // b stands by a's grave on b's screen; a is far away at its checkpoint.
    P(b, b).hs->setPosTo({5, 0, 0});
    int frames = 0;
    while (P(a, a).graveScr->IsShown() && frames < 90) {
        Frame(1);
        ++frames;
    }
    EXPECT_GT(frames, 58);                   // a second of standing there
    const double revivedAt = qx::Time::time; // the engines of the room share one clock
    Frame(1);
    a.Use();
    EXPECT_EQ(a.gs->GetTeamLive(), 1);
    for (Client* c : {&a, &b}) {
        PlayerGOscr& p = P(*c, a);
        EXPECT_FALSE(p.graveScr->IsShown());
        EXPECT_FLOAT_EQ(At(p).x, 5);
        EXPECT_TRUE(p.hs->isInvulnerability);
        // Hidden while the revival effect plays, then back.
        EXPECT_FALSE(p.hero->activeSelf());
        EXPECT_TRUE(p.heroEffects->reviveAnim->gameObject()->activeSelf());
    }
    Frame(32);
    for (Client* c : {&a, &b})
        EXPECT_TRUE(P(*c, a).hero->activeSelf());
    // 2.5 s of protection after the 0.5 s of the effect; the reviver's own 2 s.
    auto protectedFor = [&](PlayerGOscr& p) {
        while (p.hs->isInvulnerability && qx::Time::time - revivedAt < 10)
            Frame(1);
        return qx::Time::time - revivedAt;
    };
    EXPECT_NEAR(protectedFor(P(b, b)), 2.0, 0.1);
    EXPECT_NEAR(protectedFor(P(a, a)), 3.0, 0.1);
}
