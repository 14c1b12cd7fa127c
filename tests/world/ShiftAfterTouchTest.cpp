/*
 * Runs a touch-start tile in a real engine, frame by frame, and checks how its push grows, what a
 * touch starts, what a stop and a restart undo, and how its decoration is laid out. The pusher
 * raises nowSpeed each step and hands it to the ShiftTileScr it holds in sts, which moves the
 * object later. Touches reach the pusher through ActiveBlock activators, which are also listed in
 * the registry's IRList. The fixture therefore builds the registry before any tile.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/MyConst.h"
#include "gameplay/SynchMaster.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/CameraFollowScr.h"
#include "support/TempDataFolder.h"
#include "world/ActiveBlock.h"
#include "world/IBody.h"
#include "world/ShiftAfterTouch.h"
#include "world/ShiftTileScr.h"

namespace {

// A movable body that lands on the tile: what the tile's activators answer to.
class LandingBody : public qx::Component, public IBody {
public:
    int GetBodyType() override { return 1; }
    void AddSpeed(qx::Vector2, float) override {}
    void Kill(int) override {}
    void SetPosition(qx::Vector3) override {}
    void SetMinYSpeed(float) override {}
};

class ShiftAfterTouchTest : public ::testing::Test {
protected:
    ShiftAfterTouchTest() {
        qx::Time::Reset();
        registry = engine.CreateGameObject("SynchMaster")->AddComponent<SynchMaster>();
        // The play camera over the origin, so on-screen sounds play.
        qx::GameObject* cam = engine.CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<qx::Camera>()->orthographicSize = 6;
        auto* follow = cam->AddComponent<CameraFollowScr>();
        follow->camwid = follow->newwid = 10;
    }
    // This body runs before the members are destroyed, so the static instances are let go while
    // the engine still exists; otherwise the next test would begin with handles left from this
    // one.
    ~ShiftAfterTouchTest() override {
        CameraFollowScr::instance.reset();
        SynchMaster::instance.reset();
        qx::Time::Reset();
    }
    // The shipped touch-start tile at (x, y), started.
    ShiftAfterTouch* Tile(float x, float y) {
        qx::GameObject* go = engine.Instantiate("shift/touch_start", qx::Vector3{x, y, 0});
        engine.RunFrames(1);
        return go->GetComponent<ShiftAfterTouch>();
    }
    qx::Color RootColor(ShiftAfterTouch* t) { return t->GetComponent<qx::SpriteRenderer>()->color; }

    TempDataFolder data;
    qx::Engine engine;
    SynchMaster* registry = nullptr;
};

} // namespace

TEST_F(ShiftAfterTouchTest, TheRampClimbsByItsStepAndPushesAtFullSpeedFromItsLastStep) {
    const struct {
        const char* what;
        float speedM, acseleration;
        // Found by counting steps of acseleration up to speedM: 4 / 0.01 gives 400 and 1 / 0.25
        // gives 4. With 0.3 the speeds are 0.3, 0.6, 0.9 and then 1.2, which is cut to 1 on step
        // 4.
        int fullAt; // the first step pushing at speedM
    } cases[] = {
        {"the defaults reach full push on step 400", 4, 0.01f, 400},
        {"a steep ramp", 1, 0.25f, 4},
        {"a step that overshoots is cut to the speed", 1, 0.3f, 4},
        {"backwards", -2, 0.5f, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShiftAfterTouch* t = Tile(0, 0);
        t->speedM = c.speedM;
        t->acseleration = c.acseleration;
        t->Activate(nullptr);
        ShiftTileScr* tile = t->sts.get();
        ASSERT_NE(tile, nullptr);
        // Two zeros stand for the steps before the ramp, so that on step n the entry two from the
        // end is the speed of step n - 2. With an acseleration of 0.25, step 3 must move the tile
        // by 0.25 / 60.
        std::vector<float> pushes{0, 0};
        // Three steps past fullAt show that the speed stays put, and the last two of them show the
        // tile itself moving at full push.
        for (int step = 1; step <= c.fullAt + 3; ++step) {
            const qx::Vector3 at = tile->transform()->position();
            engine.RunFrames(1);
            if (step < c.fullAt) {
                ASSERT_NE(t->nowSpeed, c.speedM) << "step " << step;
                // acseleration is a positive amount whatever the direction; the sign comes from
                // speedM. For -2 with 0.5 the speeds run -0.5, -1, -1.5, -2.
                ASSERT_NEAR(t->nowSpeed, c.acseleration * static_cast<float>(step) * (c.speedM < 0 ? -1.f : 1.f),
                            1e-4f)
                    << "step " << step;
            } else {
                ASSERT_EQ(t->nowSpeed, c.speedM) << "step " << step;
            }
            // A push reaches the tile the step after, and the tile shows its move the step after that.
            const qx::Vector3 moved = tile->transform()->position() - at;
            ASSERT_NEAR(moved.x, pushes[pushes.size() - 2] / 60, 1e-5f) << "step " << step;
            ASSERT_EQ(moved.y, 0.f);
            pushes.push_back(t->nowSpeed);
        }
        engine.DestroyImmediate(t->gameObject());
    }
}

TEST_F(ShiftAfterTouchTest, ATouchStartsItForGoodWithOneSoundAndItsLightsOn) {
    ShiftAfterTouch* t = Tile(0, 0);
    // Every solid part got an activator that may start the tile but never stop it, and is restarted
    // with the level.
    std::vector<ActiveBlock*> blocks = t->gameObject()->GetComponentsInChildren<ActiveBlock>(true);
    ASSERT_EQ(blocks.size(), 1u) << "the root box only: the probe is a trigger";
    EXPECT_EQ(blocks[0]->itas.get(), static_cast<ITileActivateScr*>(t));
    EXPECT_TRUE(blocks[0]->canActivate);
    EXPECT_FALSE(blocks[0]->canDeactivate);
    EXPECT_TRUE(std::any_of(registry->IRList.begin(), registry->IRList.end(),
                            [&](const SynchMaster::RefreshEntry& e) { return e.ir == blocks[0]; }));
    const qx::Color off = RootColor(t);
    ASSERT_EQ(t->mssList.size(), 1u) << "the one decoration";

    qx::GameObject* crate = engine.CreateGameObject("crate");
    crate->transform()->SetPosition({0, 1.5f, 0});
    crate->AddComponent<qx::Rigidbody2D>();
    crate->AddComponent<qx::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    crate->AddComponent<LandingBody>();
    // Waits at most 60 steps for the fall and stops on the step the tile starts, so the sound and
    // lights are checked right then.
    for (int i = 0; i < 60 && !t->active; ++i) engine.RunFrames(1);
    ASSERT_TRUE(t->active) << "the landing crate set it off";
    qx::AudioSource* aus = t->aus.get();
    ASSERT_NE(aus, nullptr);
    EXPECT_TRUE(aus->isPlaying());
    EXPECT_NE(RootColor(t), off) << "lit";
    // Silenced by hand first, so a playing source after the second Activate could only mean that
    // the sound was started again.
    aus->Stop();
    t->Activate(crate);
    EXPECT_FALSE(aus->isPlaying()) << "a second touch plays nothing";

    // Leaving does not stop it: it carries on and speeds up.
    engine.DestroyImmediate(crate);
    engine.RunFrames(30);
    EXPECT_TRUE(t->active);
    EXPECT_GT(t->nowSpeed, 0.f);
    EXPECT_GT(t->transform()->position().x, 0.f);

    // Another source stops it; the level's restart puts it back where it started.
    t->Dectivate(nullptr);
    EXPECT_FALSE(t->active);
    EXPECT_EQ(t->nowSpeed, 0.f);
    // Started again and left to run, so the restart has a speed and a pending position to clear.
    t->Activate(nullptr);
    engine.RunFrames(10);
    // The level's restart, in the registry's order: the tile, then its pusher.
    t->sts->Refresh();
    t->Refresh();
    EXPECT_FALSE(t->active);
    EXPECT_EQ(t->nowSpeed, 0.f);
    EXPECT_EQ(t->sts->newPos, t->sts->startPos) << "its pending position is the start";
    EXPECT_EQ(RootColor(t), off);
    // A push takes two steps to show, so one that survived the restart would be visible by now.
    engine.RunFrames(2);
    EXPECT_NEAR(t->transform()->position().x, 0.f, 1e-5f);
    // Off after the restart: it waits for the next touch.
    engine.RunFrames(10);
    EXPECT_NEAR(t->transform()->position().x, 0.f, 1e-5f);
}

TEST_F(ShiftAfterTouchTest, MakingTheDecorationPutsOneCopyOnEveryWholeCellOfItsBoxes) {
    qx::GameObject* root = engine.CreateGameObject("tile");
    root->transform()->SetPosition({10, 5, 0});
    // Three by two around (10, 5) spans x 8.5 to 11.5 and y 4 to 6, so the cell centres are x 9,
    // 10, 11 and y 4.5, 5.5: six copies.
    root->AddComponent<qx::BoxCollider2D>()->SetSize({3, 2});
    // The 5 by 5 box is a trigger and must be left out; counted, it would add cells well outside
    // the six.
    qx::GameObject* trigger = engine.CreateGameObject("reach", root->transform());
    trigger->AddComponent<qx::BoxCollider2D>()->SetSize({5, 5});
    trigger->GetComponent<qx::BoxCollider2D>()->SetIsTrigger(true);
    qx::GameObject* holder = engine.CreateGameObject("decor", root->transform());
    qx::GameObject* pattern = engine.CreateGameObject("cell", holder->transform());
    pattern->SetActive(false);
    auto* t = root->AddComponent<ShiftAfterTouch>();
    t->makeUp = pattern;
    // The count is the same both times, the pattern plus six. Copies kept from the first round
    // would make it 13, and since no frame runs in between, the old ones must leave the holder at
    // once.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first" : "made again: the old copies go");
        t->MakeMakeUp();
        const auto& kids = holder->transform()->Children();
        ASSERT_EQ(kids.size(), 7u);
        EXPECT_EQ(kids[0]->gameObject(), pattern) << "the pattern stays first";
        std::vector<std::pair<float, float>> at;
        for (size_t i = 1; i < kids.size(); ++i) {
            // The pattern itself is inactive, so a copy has to be switched on after it is made.
            EXPECT_TRUE(kids[i]->gameObject()->activeSelf());
            at.emplace_back(kids[i]->position().x, kids[i]->position().y);
        }
        std::sort(at.begin(), at.end());
        EXPECT_EQ(at, (std::vector<std::pair<float, float>>{
                          {9, 4.5f}, {9, 5.5f}, {10, 4.5f}, {10, 5.5f}, {11, 4.5f}, {11, 5.5f}}));
    }
}
