// The story props: the bouncing bed, the random decoration filler, the sprite mirror, the tap that
// takes something away and the area that runs the hero off to the right.
#include <gtest/gtest.h>

#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/input/WorldPointer.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprites.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/Localization.h"
#include "platform/render/SpriteMask.h"
#include "story/FingerPrintForStory.h"
#include "story/HistorianBot.h"
#include "story/JumpOnBedScr.h"
#include "story/RandomSpriteInCube.h"
#include "support/PointerStage.h"
#include "world/MoveGO.h"
#include "story/StoryRig.h"

namespace {
class StoryPropsTest : public StoryRig {
protected:
    // A renderer drawing a sliced w × h rectangle.
    qx::SpriteRenderer* Sized(qx::GameObject* go, float w, float h) {
        auto* sr = go->AddComponent<qx::SpriteRenderer>();
        sr->sprite = qx::Sprites::Get("square");
        sr->drawMode = qx::SpriteDrawMode::Sliced;
        sr->size = {w, h};
        return sr;
    }
};
} // namespace

TEST_F(StoryPropsTest, BedThrowsUpOnlyWhatFallsOntoIt) {
    struct Case {
        const char* what;
        qx::Vector2 velocity;
        bool trigger, body;
        float after;  // vertical speed after the touch
    };
    // The limit is a downward speed of 0.1: -0.1 still counts as falling and -0.05 does not. The
    // throw does not depend on the fall, as -5 and -0.1 both end at 10.
    const Case cases[] = {
        {"falling body", {3, -5}, false, true, 10},
        {"just falling enough", {0, -0.1f}, false, true, 10},
        {"slower than a tenth", {0, -0.05f}, false, true, -0.05f},
        {"rising", {0, 2}, false, true, 2},
        {"a trigger area", {0, -5}, true, true, -5},
    };
    auto* bed = Object("bed")->AddComponent<JumpOnBedScr>();
    for (const Case& c : cases) {
        qx::GameObject* go = Object(c.what);
        auto* body = go->AddComponent<qx::Rigidbody2D>();
        body->SetGravityScale(0);
        auto* box = go->AddComponent<qx::BoxCollider2D>();
        box->SetIsTrigger(c.trigger);
        body->SetVelocity(c.velocity);
        // The handler is called directly and no frame runs, so physics cannot alter the velocity
        // between setting it and reading it.
        bed->OnTriggerEnter2D(box);
        EXPECT_NEAR(body->velocity().y, c.after, 1e-5) << c.what;
        EXPECT_NEAR(body->velocity().x, c.velocity.x, 1e-5) << c.what << ": keeps its run";
    }
    // A collider without a body of its own is left alone.
    qx::GameObject* still = Object("still");
    // There is no expectation here: the call only has to return, although the collider has no body
    // whose speed could be read.
    bed->OnTriggerEnter2D(still->AddComponent<qx::BoxCollider2D>());
}

TEST_F(StoryPropsTest, FillerTriesEveryCellOfItsParentAndPlacesPiecesOnTheGrid) {
    qx::GameObject* piece = Object("leaf");
    Sized(piece, 1, 1);
    // The template is inactive and lies outside the wall, so it is not counted among the wall's
    // children.
    piece->SetActive(false);
    struct Case {
        float p;
        int placed;
    };
    // 10 × 10 at dx 2: five columns of five cells.
    const Case cases[] = {{1, 25}, {0, 0}};
    for (const Case& c : cases) {
        qx::GameObject* wall = Object("wall");
        Sized(wall, 10, 10);
        qx::GameObject* go = engine.CreateGameObject("filler", wall->transform());
        // The filler does its work as it is switched on, so it is kept off until its list and p
        // are set. The children are counted right after SetActive(true), with no frame in between.
        go->SetActive(false);
        auto* filler = go->AddComponent<RandomSpriteInCube>();
        filler->goList = {piece};
        filler->p = c.p;
        go->SetActive(true);
        std::vector<qx::Vector3> placed;
        // Pieces become children of the wall, next to the filler and not under it. The filler is
        // therefore the one child to be left out.
        for (qx::Transform* t : wall->transform()->Children())
            if (t->gameObject()->name != "filler") placed.push_back(t->localPosition());
        ASSERT_EQ(static_cast<int>(placed.size()), c.placed) << c.p;
        // With p 0 nothing is placed, and front() and back() must not be called on an empty
        // vector.
        if (placed.empty()) continue;
        // cell (a, j) at (a + 1/2 - 5, j + 1/2 - 5)
        EXPECT_EQ(placed.front(), (qx::Vector3{-4.5f, -4.5f, 0}));
        // The last cell is (4, 4): 4 + 1/2 - 5 = -0.5 on both axes. Front and back also fix the
        // order of the children, from the lowest cell to the highest.
        EXPECT_EQ(placed.back(), (qx::Vector3{-0.5f, -0.5f, 0}));
    }
    EXPECT_EQ(RandomSpriteInCube::CellsAcross(10, 2), 5);
    EXPECT_EQ(RandomSpriteInCube::CellsAcross(9, 2), 5);  // a part cell counts
    // A step of zero has to give no cells instead of a division by zero.
    EXPECT_EQ(RandomSpriteInCube::CellsAcross(10, 0), 0);
}

TEST_F(StoryPropsTest, MirrorKeepsCopyingTheOtherSprite) {
    auto* source = Object("source")->AddComponent<qx::SpriteRenderer>();
    source->sprite = qx::Sprites::Get("square");
    qx::GameObject* go = Object("mirror");
    // Kept off until targetSr is set, so the component does not wake without a source.
    go->SetActive(false);
    auto* own = go->AddComponent<qx::SpriteRenderer>();
    go->AddComponent<CopySpriteToMe>()->targetSr = source;
    go->SetActive(true);
    // At 60 frames a second, 15 frames are 0.25 s, and 0.35 s is reached at frame 21. The 10
    // frames after the first check lead to frame 25, just past it.
    engine.RunFrames(15);
    EXPECT_EQ(own->sprite, nullptr) << "the first look is after 0.35 s";
    engine.RunFrames(10);
    EXPECT_EQ(own->sprite, source->sprite);
    source->sprite = qx::Sprites::Get("block_round");
    // Leads to frame 47, late enough for a further look to notice the changed source. A component
    // that copied just once would still show the square.
    engine.RunFrames(22);
    EXPECT_EQ(own->sprite, source->sprite);
}

TEST_F(StoryPropsTest, TappingTheObjectTakesTheOtherAway) {
    PointerStage stage(engine);
    qx::GameObject* curtain = Object("curtain");
    qx::GameObject* go = Object("tapMe", {1, 1, 0});
    go->AddComponent<qx::BoxCollider2D>();
    go->AddComponent<OnTapScr>()->go = curtain;
    // Lets the tapped object start before any input arrives.
    engine.RunFrames(1);
    const qx::Vector2 miss = PointerStage::ScreenAt(-3, -3), hit = PointerStage::ScreenAt(1, 1);
    // The pointer is moved before the button goes down, so the press already happens at the new
    // place.
    qx::Input::FeedMouseMove(miss);
    qx::Input::FeedMouseButton(0, true);
    engine.RunFrames(1);
    // The button has to come up first, or the second press would be no new press but the old one
    // still held.
    qx::Input::FeedMouseButton(0, false);
    engine.RunFrames(1);
    EXPECT_TRUE(curtain->activeSelf()) << "a tap elsewhere";
    qx::Input::FeedMouseMove(hit);
    qx::Input::FeedMouseButton(0, true);
    engine.RunFrames(1);
    // The curtain goes in the frame of the press; the button is still down here.
    EXPECT_FALSE(curtain->activeSelf());
}

TEST_F(StoryPropsTest, HeroSteppingInRunsRightWithoutItsControls) {
    Object("floor", {0, -1, 0})->AddComponent<qx::BoxCollider2D>()->SetSize({40, 1});
    PlayerGOscr* p = Hero(0, 0);
    ASSERT_NE(p, nullptr);
    // Hero() returns a hero without gravity. It is needed here so that the hero comes to rest on
    // the floor, whose top is at y -0.5, during the 30 frames before x0 is read.
    p->hms->SetGravityScale(1);
    engine.RunFrames(30);
    const float x0 = p->hms->transform()->position().x;
    auto* area = Object("runOff")->AddComponent<BlockAndGoScr>();
    qx::GameObject* crate = Object("crate");
    area->OnTriggerEnter2D(crate->AddComponent<qx::BoxCollider2D>());
    EXPECT_FALSE(p->hms->blocked) << "only the hero";
    area->OnTriggerEnter2D(p->hs->GetComponent<qx::Collider2D>());
    EXPECT_TRUE(p->hms->blocked);
    engine.RunFrames(20);
    // More than 1 unit in 20 frames means over 3 units a second, well beyond any leftover drift.
    EXPECT_GT(p->hms->transform()->position().x, x0 + 1);
    // The player's keys no longer steer it: letting go of right, pressing left or dashing.
    p->hms->upRight();
    p->hms->downLeft();
    p->hms->upLeft();
    p->hms->dDash();
    EXPECT_FALSE(p->hms->isDash);
    const float x1 = p->hms->transform()->position().x;
    engine.RunFrames(20);
    EXPECT_GT(p->hms->transform()->position().x, x1 + 1) << "still running right";
    // A respawn gives the controls back.
    p->hms->refreshSpeed();
    EXPECT_FALSE(p->hms->goingOn);
}

namespace {
// A fingerprint lock at the origin with its gate, the guide robot of four lines and the objects its
// opening switches.
class FingerPrintTest : public StoryRig {
protected:
    // Built from the base class's engine, which is constructed before this member and destroyed
    // after it.
    PointerStage stage{engine};
    FingerPrintForStory* lock = nullptr;
    qx::SpriteMask* mask = nullptr;
    MoveGO* gate = nullptr;
    HistorianBot* robot = nullptr;

    void SetUp() override {
        qx::GameObject* go = Object("print");
        mask = go->AddComponent<qx::SpriteMask>();
        lock = go->AddComponent<FingerPrintForStory>();
        lock->spriteMask = mask;
        lock->pressLook1 = Object("ring")->transform();
        lock->circs = Object("circles");
        lock->fingerUI = Object("fingerButton");
        lock->particles = Object("sparks");
        // Starts off, so that the check for it being switched on at the end means something.
        lock->particles->SetActive(false);
        qx::GameObject* gateGo = Object("gate");
        gate = gateGo->AddComponent<MoveGO>();
        // The gate must not set off by itself, as the tests check that it starts only with the
        // cut-scene.
        gate->onAwake = false;
        gate->posQueue = std::vector<qx::Vector3>{{0, 0, 0}, {0, 5, 0}};
        lock->gate = gate;
        robot = Object("robot")->AddComponent<HistorianBot>();
        robot->text = {"a", "b", "c", "d"};
        // One face for each line of text; the two lists are matched by index and must keep the
        // same length.
        robot->faceId = {0, 0, 0, 0};
        lock->hb = robot;
        // Given without its prefix: the robot's line is later looked up as
        // "historian_story_final".
        lock->finalTextId = "story_final";
        lock->toDisable = {Object("wall")};
        qx::GameObject* later = Object("later");
        later->SetActive(false);
        lock->toEnable = {later};
        engine.RunFrames(1);
    }
    // Sets place and button together, then runs one frame. That frame already counts towards the
    // fill, which the expected values below include.
    void Finger(bool down, qx::Vector2 world) {
        qx::Input::FeedMouseMove(PointerStage::ScreenAt(world.x, world.y));
        qx::Input::FeedMouseButton(0, down);
        engine.RunFrames(1);
    }
    // Leaves the button as it is, so a finger that was down stays down while it moves.
    void Drag(qx::Vector2 world, int frames) {
        qx::Input::FeedMouseMove(PointerStage::ScreenAt(world.x, world.y));
        engine.RunFrames(frames);
    }
};
} // namespace

// Where the press begins decides. The finger goes down at 3.5 from the centre and then rests on
// the print for a full second, still without effect.
TEST_F(FingerPrintTest, APressFromAfarNeverFillsThePrint) {
    Finger(true, {3.5f, 0});
    Drag({0, 0}, 60);
    EXPECT_EQ(lock->t, 0);
    EXPECT_FALSE(lock->flag);
    Finger(false, {0, 0});
}

TEST_F(FingerPrintTest, HoldingFillsItAtItsSpeedAndAReleaseKeepsTheFill) {
    Finger(true, {1, 1});
    EXPECT_FLOAT_EQ(lock->pressLook1->localScale().x, 0.9f);
    Drag({1, 1}, 14);  // with the press frame, a quarter of a second
    // Fifteen frames are 0.25 s and give 0.5, a rate of 2 a second, so half a second fills the
    // print. The tolerance of 0.04 is a little more than one frame's share, 2/60.
    EXPECT_NEAR(lock->t, 0.5f, 0.04f);
    // The cutoff runs against the fill: about 0.5 at half and 0 once full.
    EXPECT_NEAR(mask->alphaCutoff, 0.5f, 0.04f);
    Finger(false, {1, 1});
    EXPECT_FLOAT_EQ(lock->pressLook1->localScale().x, 1);
    const float kept = lock->t;
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(lock->t, kept);
    // Off the print the finger fills nothing, on it again it does.
    Finger(true, {1, 1});
    Drag({3.2f, 0}, 20);
    // Only the press frame at (1, 1) adds its 2/60; the 20 frames at 3.2 from the centre add
    // nothing although the button is held.
    EXPECT_NEAR(lock->t, kept + 2.f / 60, 1e-4f);
    EXPECT_FALSE(lock->flag);
}

TEST_F(FingerPrintTest, AFullPrintOpensTheGateOnceWithItsCutScene) {
    lock->ISPressed(true);  // the on-screen button
    // The fill takes 30 frames at 2 a second; one more leaves room for rounding.
    engine.RunFrames(31);
    ASSERT_TRUE(lock->flag);
    EXPECT_FLOAT_EQ(mask->alphaCutoff, 0);
    EXPECT_FALSE(lock->circs->activeSelf());
    EXPECT_FALSE(lock->fingerUI->activeSelf());
    EXPECT_FALSE(lock->toDisable[0]->activeSelf());
    EXPECT_TRUE(lock->toEnable[0]->activeSelf());
    EXPECT_FALSE(gate->isActive) << "the gate waits for the cut-scene";
    Seconds(1);
    // The robot's last word: one line of the final key, its dialogue no longer held.
    ASSERT_EQ(robot->text.size(), 1u);
    EXPECT_EQ(robot->text[0], qx::Localization::GetText("historian_story_final"));
    EXPECT_EQ(robot->blockDialog, -1);
    EXPECT_EQ(robot->step, 0);
    Seconds(1.1f);
    EXPECT_TRUE(gate->isActive);
    EXPECT_TRUE(lock->particles->activeSelf());
    // The on-screen button has not been let go, so a lock that still filled would climb from 0 in
    // the next five frames.
    lock->t = 0;
    engine.RunFrames(5);
    EXPECT_EQ(lock->t, 0) << "opened once: it no longer fills";
}

TEST_F(FingerPrintTest, OnATouchScreenTheFirstFingerIsThePointer) {
    // A finger from afar fills nothing; held on the print it fills it as the mouse does.
    qx::Input::FeedTouch(0, PointerStage::ScreenAt(3.5f, 0), true);
    engine.RunFrames(20);
    EXPECT_EQ(lock->t, 0);
    qx::Input::FeedTouch(0, PointerStage::ScreenAt(3.5f, 0), false);
    engine.RunFrames(2);
    qx::Input::FeedTouch(0, PointerStage::ScreenAt(1, 1), true);
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(lock->pressLook1->localScale().x, 0.9f);
    // With the frame before, 15 frames again, the same count and the same 0.5 as with the mouse.
    engine.RunFrames(14);
    EXPECT_NEAR(lock->t, 0.5f, 0.04f);
    qx::Input::FeedTouch(0, PointerStage::ScreenAt(1, 1), false);
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(lock->pressLook1->localScale().x, 1) << "lifting the finger lets go";
    const float kept = lock->t;
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(lock->t, kept);
}
