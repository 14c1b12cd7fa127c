// What the hero shows and sounds as it moves: its forms, particle puffs and the hook's sounds, on
// this screen and on the other players' copies.
#include "HeroRig.h"
#include "foundation/MyConst.h"
#include "gameplay/AnimatorControllerScr.h"
#include "gameplay/FlyModeScr.h"
#include "gameplay/HubFixture.h"
#include "gameplay/PlayerSoundScr.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"

class HeroEffectsTest : public HeroRig {
protected:
    ~HeroEffectsTest() override { MyConst::QUALITY_LEVEL = 0; }
    // Which of the four puffs are playing.
    std::vector<int> Puffs() const {
        std::vector<int> on;
        for (size_t i = 0; i < hero->particlesWhite.size(); ++i)
            if (hero->particlesWhite[i] && hero->particlesWhite[i]->isEmitting()) on.push_back(static_cast<int>(i));
        return on;
    }
    void Quiet() {
        for (auto& p : hero->particlesWhite)
            if (p) p->Stop(true);
    }
    PlayerSoundScr& Sounds() const { return *hero->hs->pgs->pss; }
    int Played(int n) const { return Sounds().At(n)->PlayCount(); }
};

TEST_F(HeroEffectsTest, JumpsAndDashesPuffByTheirKindAndOnlyAtTheBestQuality) {
    Floor(-10, 40);
    Tile(20.5f, 6, 1, 12); // a wall to jump off
    struct Case {
        const char* what;
        int quality;
        std::vector<int> puffs;
    } cases[] = {
        {"ground jump", 0, {0}},    {"wall in front", 0, {1}}, {"wall behind", 0, {2}},
        {"dash", 0, {0, 2}},        {"ground jump", 1, {}},    {"dash", 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what).append(" at quality ").append(std::to_string(c.quality)));
        Spawn(18, 0);
        ASSERT_EQ(hero->particlesWhite.size(), 4u);
        const std::string what = c.what;
        if (what != "ground jump") {
            // In the air against the wall: facing it, or with the back to it.
            hero->transform()->SetPosition({19.55f, 3, 0});
            hero->SetTurn(what == "wall behind" ? -1.f : 1.f);
            Steps(1);
        }
        Quiet();
        MyConst::QUALITY_LEVEL = c.quality;
        if (what == "dash")
            hero->dDash();
        else
            hero->downUp();
        EXPECT_EQ(Puffs(), c.puffs);
        MyConst::QUALITY_LEVEL = 0;
        hero->hs->pgs->gameObject()->SetActive(false);
    }
}

TEST_F(HeroEffectsTest, AWallJumpFastEnoughLeavesATrail) {
    Floor(-10, 40);
    Tile(20.5f, 6, 1, 12);
    Spawn(18, 0);
    hero->transform()->SetPosition({19.55f, 3, 0});
    Steps(1);
    hero->xx_spd = 16; // above the trail's 15
    Quiet();
    hero->downUp();
    EXPECT_EQ(Puffs(), (std::vector<int>{1, 3}));
}

TEST_F(HeroEffectsTest, FormsFollowRunningTheDashAndTheFlyingForm) {
    Floor(-10, 40);
    Spawn(0, 0);
    AnimatorControllerScr& acs = *hero->animCS;
    hero->downRight();
    EXPECT_TRUE(acs.isRun);
    hero->upRight();
    EXPECT_FALSE(acs.isRun);
    hero->downRight();
    hero->SetState(HeroMoveScr::STATE_FLY_COMET); // the flight drops the run flag
    EXPECT_FALSE(acs.isRun);
    EXPECT_TRUE(acs.flyImage->activeSelf());
    EXPECT_FALSE(acs.heroImage->activeSelf());
    FlyModeScr& fly = *hero->fms;
    EXPECT_FLOAT_EQ(fly.timer, MyConst::FLY_TIME);
    Steps(30);
    EXPECT_LT(fly.timer, MyConst::FLY_TIME - 0.4f);
    acs.dashAnim->SetActive(false);
    hero->dDash(); // in the form: the shield shows and the dash effect restarts
    EXPECT_TRUE(fly.shield->activeSelf());
    EXPECT_TRUE(acs.dashAnim->activeSelf());
    Steps(15);
    EXPECT_EQ(hero->state, HeroMoveScr::STATE_WALK);
    EXPECT_TRUE(acs.heroImage->activeSelf());
    EXPECT_FALSE(acs.flyImage->activeSelf());
}

TEST_F(HeroEffectsTest, TheHookSoundsItsShotItsHoldOnceAndItsBreakButNotARetraction) {
    Floor(-5, 30);
    Tile(5.5f, 5, 1, 12);
    Spawn(0, 0);
    qx::ParticleSystem* ps = hook->ps.get();
    ASSERT_NE(ps, nullptr);
    hero->launchHook();
    EXPECT_EQ(Played(5), 1);
    for (int i = 0; i < 40 && !hero->isHang; ++i) Steps(1);
    ASSERT_TRUE(hero->isHang);
    EXPECT_TRUE(ps->isEmitting());
    Steps(10);
    EXPECT_EQ(Played(4), 1); // once per hold, not per step
    hero->hideHook();
    EXPECT_EQ(Played(6), 0);
    hero->launchHook();
    for (int i = 0; i < 40 && !hero->isHang; ++i) Steps(1);
    ASSERT_TRUE(hero->isHang);
    EXPECT_EQ(Played(4), 2);
    hero->AddPos({-14, 0, 0});
    Steps(1);
    EXPECT_FALSE(hook->isLaunched);
    EXPECT_EQ(Played(6), 1);
    EXPECT_EQ(Played(5), 2);
}

namespace {
using hubtest::Client;
class HookHubTest : public HubFixture {
protected:
    static PlayerGOscr& P(Client& on, Client& of) { return *on.gs->GetPlayerGo(of.Actor()); }
    static HookScr& HookOf(PlayerGOscr& p) { return *p.hms->hook; }
};
} // namespace

TEST_F(HookHubTest, TheOwnersHookAndFormsReachItsCopies) {
    Client& a = Join();
    Client& b = Join();
    a.Use();
    // A wall by a's hero, in a's world only: only the owner's hook feels anything.
    qx::GameObject* wall = a.engine->CreateGameObject("wall");
    wall->transform()->SetPosition(P(a, a).GetPos() + qx::Vector3{5.5f, 4, 0});
    wall->AddComponent<qx::BoxCollider2D>()->SetSize({1, 12});
    HookScr& own = HookOf(P(a, a));
    HookScr& copy = HookOf(P(b, a));
    AnimatorControllerScr& copyLook = *P(b, a).animCS;
    EXPECT_FALSE(copy.gameObject()->activeSelf());

    a.Use();
    P(a, a).hms->launchHook();
    Frame(4);
    EXPECT_TRUE(copy.gameObject()->activeSelf()); // out on the copy too
    EXPECT_EQ(copy.state, -1);
    for (int i = 0; i < 40 && !P(a, a).hms->isHang; ++i) Frame(1);
    ASSERT_TRUE(P(a, a).hms->isHang);
    const qx::Vector3 held = own.getPos();
    Frame(60);
    // The copy's claw has glided to the owner's, and the marker shows where it holds.
    EXPECT_LT((qx::Vector2(copy.getPos()) - qx::Vector2(held)).magnitude(), 0.05f);
    EXPECT_TRUE(copyLook.hookMain->activeSelf());
    EXPECT_LT((qx::Vector2(copyLook.hookSt->transform()->position()) - qx::Vector2(held)).magnitude(), 1e-3f);
    EXPECT_FALSE(P(a, a).animCS->hookMain->activeSelf()); // the owner sees its real hook

    a.Use();
    P(a, a).hms->hideHook();
    Frame(4);
    EXPECT_FALSE(copy.gameObject()->activeSelf());
    EXPECT_FALSE(copyLook.hookMain->activeSelf());

    // Running and the dash show on the copy.
    a.Use();
    P(a, a).hms->downRight();
    Frame(3);
    EXPECT_TRUE(copyLook.isRun);
    copyLook.dashAnim->SetActive(false);
    a.Use();
    P(a, a).hms->dDash();
    Frame(3);
    EXPECT_TRUE(copyLook.dashAnim->activeSelf());
}
