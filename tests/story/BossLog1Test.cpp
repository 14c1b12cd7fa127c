// The rolling crusher of chapters 6 and 7: its states, its run and its restart, and its front that
// grinds sized tiles and knocks out spikes.
#include <gtest/gtest.h>

#include "foundation/MyConst.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "story/BossLog1.h"
#include "support/TempDataFolder.h"
#include "world/RotationGO.h"
#include "world/RotationMovingScr.h"
#include "world/SpurnScr.h"
#include "world/SynchSRandBC.h"

namespace {
class BossLog1Test : public ::testing::Test {
protected:
    BossLog1Test() { qx::Time::Reset(); }
    ~BossLog1Test() override { qx::Time::Reset(); }
    TempDataFolder data;
    qx::Engine engine;

    qx::GameObject* Marker(const char* name, bool active) {
        qx::GameObject* go = engine.CreateGameObject(name);
        go->SetActive(active);
        return go;
    }
    // A crusher at x 220 whose track ends at x 222, with one object of each list and a spinning
    // roller among its children.
    BossLog1* Crusher() {
        qx::GameObject* go = engine.CreateGameObject("log");
        go->transform()->SetPosition({220, 0.5f, 0});
        auto* boss = go->AddComponent<BossLog1>();
        boss->endPos = {222, 0.5f, 0};
        boss->spd = 2;
        boss->toDisableOnStop = {Marker("workingLook", true)};
        boss->toEnableOnStop = {Marker("stoppedLook", false)};
        boss->toDisableOnFall = {Marker("onTrack", true)};
        boss->toEnableOnFall = {Marker("fallen", false)};
        qx::GameObject* roller = engine.CreateGameObject("roller", go->transform());
        roller->AddComponent<RotationMovingScr>()->speed = 3;
        boss->rotList = {engine.CreateGameObject("wheel")->AddComponent<RotationGO>()};
        boss->rotList[0]->speed = 90;
        return boss;
    }
    static bool Shown(const std::vector<qx::Ref<qx::GameObject>>& list) { return list[0]->activeSelf(); }
};
} // namespace

TEST_F(BossLog1Test, EachStateTakesOnlyTheCallsItAllows) {
    // mode reached by the first calls, then a call that must change nothing
    struct Case {
        const char* name;
        void (*before)(BossLog1&);
        void (*late)(BossLog1&);
        int mode;
    };
    const Case cases[] = {
        {"go after stop", [](BossLog1& b) { b.StartStoping(); }, [](BossLog1& b) { b.Go(); }, BossLog1::kStopped},
        {"go after fall", [](BossLog1& b) { b.StartFalling(); }, [](BossLog1& b) { b.Go(); }, BossLog1::kFallen},
        {"stop after fall", [](BossLog1& b) { b.StartFalling(); }, [](BossLog1& b) { b.StartStoping(); },
         BossLog1::kFallen},
        {"fall after stop", [](BossLog1& b) { b.StartStoping(); }, [](BossLog1& b) { b.StartFalling(); },
         BossLog1::kStopped},
        {"stop while rolling", [](BossLog1& b) { b.Go(); }, [](BossLog1& b) { b.StartStoping(); },
         BossLog1::kStopped},
    };
    for (const Case& c : cases) {
        BossLog1* boss = Crusher();
        c.before(*boss);
        c.late(*boss);
        EXPECT_EQ(boss->mode, c.mode) << c.name;
        engine.RunFrames(30);
        EXPECT_FLOAT_EQ(boss->transform()->position().x, 220) << c.name << ": a crusher not rolling stays";
    }
}

TEST_F(BossLog1Test, StoppingFreezesItsPartsAndFallingSwapsTheTrackObjects) {
    BossLog1* stopped = Crusher();
    stopped->Go();
    stopped->StartStoping();
    EXPECT_FALSE(Shown(stopped->toDisableOnStop));
    EXPECT_TRUE(Shown(stopped->toEnableOnStop));
    EXPECT_EQ(stopped->GetComponentInChildren<RotationMovingScr>()->speed, 0);
    EXPECT_EQ(stopped->rotList[0]->speed, 0);
    EXPECT_TRUE(Shown(stopped->toDisableOnFall)) << "a stop is not a fall";

    BossLog1* rolling = Crusher();
    rolling->Go();
    ASSERT_EQ(rolling->mode, BossLog1::kRolling);
    // 2 units at 2 units a second: about a second to the end of the track, then it falls.
    engine.RunFrames(50);
    EXPECT_EQ(rolling->mode, BossLog1::kRolling);
    EXPECT_GT(rolling->transform()->position().x, 221.4f);
    engine.RunFrames(15);
    EXPECT_EQ(rolling->mode, BossLog1::kFallen);
    EXPECT_FLOAT_EQ(rolling->transform()->position().x, 222);
    EXPECT_FALSE(Shown(rolling->toDisableOnFall));
    EXPECT_TRUE(Shown(rolling->toEnableOnFall));
    EXPECT_TRUE(Shown(rolling->toDisableOnStop)) << "a fall is not a stop";
}

TEST_F(BossLog1Test, ARestartPutsItBackAndKeepsItsState) {
    BossLog1* rolling = Crusher();
    rolling->Go();
    engine.RunFrames(20);
    rolling->Refresh();
    EXPECT_FLOAT_EQ(rolling->transform()->position().x, 220);
    engine.RunFrames(10);
    EXPECT_GT(rolling->transform()->position().x, 220) << "rolls on from the start";

    BossLog1* stopped = Crusher();
    stopped->Go();
    engine.RunFrames(20);
    stopped->StartStoping();
    stopped->Refresh();
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(stopped->transform()->position().x, 220);
    EXPECT_EQ(stopped->mode, BossLog1::kStopped);
}

namespace {
class BossFrontTest : public BossLog1Test {
protected:
    BossLog1Destroy* front = nullptr;
    qx::GameObject* particle = nullptr;

    void SetUp() override {
        particle = engine.CreateGameObject("dust");
        particle->AddComponent<qx::ParticleSystem>();
        particle->SetActive(false);
        qx::GameObject* go = engine.CreateGameObject("front");
        go->AddComponent<qx::BoxCollider2D>()->SetSize({1, 6});
        go->GetComponent<qx::BoxCollider2D>()->SetIsTrigger(true);
        front = go->AddComponent<BossLog1Destroy>();
        front->particleGo = particle;
    }
    // A sized tile at (x, 0) turned by angle, w × h.
    SynchSRandBC* Tile(float x, float angle, float w, float h, const char* tag = "Untagged") {
        qx::GameObject* go = engine.CreateGameObject("tile");
        go->tag = tag;
        go->transform()->SetPosition({x, 0, 0});
        go->transform()->SetLocalEulerAngles({0, 0, angle});
        go->AddComponent<qx::SpriteRenderer>();
        go->AddComponent<qx::BoxCollider2D>();
        auto* sizer = go->AddComponent<SynchSRandBC>();
        sizer->setSize(w, h, false);
        return sizer;
    }
    int Dust() const {
        int n = 0;
        for (auto* ps : engine.FindObjectsOfType<qx::ParticleSystem>())
            if (ps->gameObject() != particle) ++n;
        return n;
    }
};
} // namespace

TEST_F(BossFrontTest, TurnDecidesWhichSideIsGroundAndTaggedStoryIsSpared) {
    struct Case {
        float angle;
        const char* tag;
        qx::Vector2 after;  // the size after one frame of grinding
        int dust;
    };
    const Case cases[] = {
        {0, "Untagged", {3, 2}, 2},       // lying: width goes, a column of dust as high as it is
        {179.5f, "Untagged", {3, 2}, 2},  // half a degree off lying still lies
        {90, "Untagged", {4, 1}, 4},      // upright: height goes, dust as wide as it is
        {45, "Untagged", {4, 1}, 4},
        {0, "Story", {4, 2}, 0},          // the scene's own pieces are never ground
    };
    for (const Case& c : cases) {
        SynchSRandBC* tile = Tile(0.5f, c.angle, 4, 2, c.tag);
        const int dustBefore = Dust();
        engine.RunFrames(1);
        EXPECT_NEAR(tile->timeSize.x, c.after.x, 1e-5) << c.angle << " " << c.tag;
        EXPECT_NEAR(tile->timeSize.y, c.after.y, 1e-5) << c.angle << " " << c.tag;
        EXPECT_EQ(Dust() - dustBefore, c.dust) << c.angle << " " << c.tag;
        engine.DestroyImmediate(tile->gameObject());
        engine.RunFrames(1);
    }
}

TEST_F(BossFrontTest, GrindsAUnitAFrameDownToNothingAndKnocksOutSpikes) {
    SynchSRandBC* tile = Tile(0, 0, 3, 1);
    qx::GameObject* spike = engine.CreateGameObject("spike");
    spike->transform()->SetPosition({0, 2, 0});
    spike->AddComponent<qx::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    spike->AddComponent<SpurnScr>();
    engine.RunFrames(1);
    EXPECT_FALSE(spike->activeSelf());
    EXPECT_NEAR(tile->timeSize.x, 2, 1e-5);
    engine.RunFrames(5);
    EXPECT_NEAR(tile->timeSize.x, 0, 1e-5);
    // one puff for the spike, one per frame of grinding (the tile is a unit high)
    EXPECT_EQ(Dust(), 4);
}
