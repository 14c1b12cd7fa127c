/*
 * Puts story components beside a flat level and drives them either by moving the hero with
 * MoveHero or by calling their own public method, then reads the positions, colours or flags they
 * leave behind. The fixture loads the level in its constructor, so the hero, the interface and the
 * game state can be used from a test's first line. Components that react to the hero entering an
 * area come from Pad, which gives them a trigger box; the others sit on bare objects and have
 * their fields filled by hand. Several tests walk a table of rows on one shared object, so the
 * order of the rows is part of what they check.
 */
#include <string>
#include <vector>

#include "gameplay/UiFixture.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "presentation/CameraFollowScr.h"
#include "story/ControllByHeroPos.h"
#include "story/MoveToHeroInTrigger.h"
#include "story/Story2Event.h"
#include "story/Story9Scr.h"
#include "story/StoryPads.h"
#include "world/ElevatorScr.h"
#include "world/ShiftTileScr.h"

namespace {
// A level with the hero and the in-game interface, and story pads placed by hand beside it.
class StoryPadsTest : public UiLevelTest {
protected:
    StoryPadsTest() { Level(FlatLevel()); }

    // The trigger box is complete before T is added, so T finds its collider whenever it first
    // looks for it. Fields of T are still at their defaults on return; the caller sets them before
    // the hero moves in.
    template <class T>
    T* Pad(qx::Vector3 at, qx::Vector2 size) {
        qx::GameObject* go = engine.CreateGameObject("pad");
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<qx::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return go->AddComponent<T>();
    }
    qx::Vector3 HeroAt() { return Hero().GetPos(); }
};
} // namespace

TEST_F(StoryPadsTest, SidePadFiresOncePerCrossingOnEachAxis) {
    auto* pad = engine.CreateGameObject("sides")->AddComponent<ControllByHeroPos>();
    pad->transform()->SetPosition({3, 2, 0});
    // Collects names in firing order, so a row that expects left and down also fixes that the
    // horizontal side is told before the vertical one.
    std::vector<std::string> fired;
    pad->onLeft.AddListener([&] { fired.push_back("left"); });
    pad->onRight.AddListener([&] { fired.push_back("right"); });
    pad->onUp.AddListener([&] { fired.push_back("up"); });
    pad->onDown.AddListener([&] { fired.push_back("down"); });
    struct Row {
        float x, y;
        std::vector<std::string> expected;
    };
    // The rows run in sequence on one pad at (3, 2), and a row relies on the side reached by those
    // before it. At (1, 1) the hero is still left of and below the pad, so nothing fires; at (5,
    // 1) only x has changed sides, so only right does.
    const Row rows[] = {
        {0, 0, {"left", "down"}}, // the first frame tells both sides
        {1, 1, {}},
        {5, 1, {"right"}},
        {6, 1, {}},
        {1, 1, {"left"}},         // again only after having been on the right
        {3, 2, {}},               // exactly level: neither side
        {3, 4, {"up"}},
        {3, 5, {}},
        {3, 0, {"down"}},
    };
    for (const Row& row : rows) {
        MoveHero(row.x, row.y);
        EXPECT_EQ(fired, row.expected) << "hero at " << row.x << ", " << row.y;
        fired.clear();
    }
}

TEST_F(StoryPadsTest, SidePadLevelWithTheHeroOnTheFirstFrameFiresOnlyTheOtherAxis) {
    auto* pad = engine.CreateGameObject("sides")->AddComponent<ControllByHeroPos>();
    // The x is read from the hero instead of written as a number because the two must be exactly
    // equal. At y 5 the pad is above the hero, so down is the side expected on the other axis.
    pad->transform()->SetPosition({HeroAt().x, 5, 0});
    int horizontal = 0, vertical = 0;
    pad->onLeft.AddListener([&] { ++horizontal; });
    pad->onRight.AddListener([&] { ++horizontal; });
    pad->onDown.AddListener([&] { ++vertical; });
    engine.RunFrames(3);
    EXPECT_EQ(horizontal, 0);
    EXPECT_EQ(vertical, 1);
}

TEST_F(StoryPadsTest, FollowerLeansAfterTheHeroOnlyWhileItIsInsideAndResumesWhereItStopped) {
    auto* lean = Pad<MoveToHeroInTrigger>({5, 3, 0}, {4, 2});
    qx::GameObject* figure = engine.CreateGameObject("figure");
    figure->transform()->SetPosition({4, 3, 0});
    lean->target = figure->transform();
    lean->speed = 0.05f;
    lean->sp = lean->transform()->position();

    MoveHero(0, 0); // outside
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(figure->transform()->position().x, 4);

    MoveHero(6.5f, 3.5f); // inside, to the right and above the figure
    engine.RunFrames(10);
    // Ten steps of 0.05 would bring the figure from 4 to 4.5. The bounds below allow for 6 to 14
    // steps, so the check does not hang on the exact frame in which the hero counts as inside.
    const float afterFirstVisit = figure->transform()->position().x;
    EXPECT_GT(afterFirstVisit, 4.3f);
    EXPECT_LT(afterFirstVisit, 4.7f) << "a step of at most the speed a frame";
    EXPECT_FLOAT_EQ(figure->transform()->position().y, 3) << "y is not followed";

    MoveHero(12, 0); // out again: it stays where it was
    // Read only after the hero is out, since the figure may still have moved while the hero was
    // leaving.
    const float whenLeft = figure->transform()->position().x;
    engine.RunFrames(20);
    EXPECT_FLOAT_EQ(figure->transform()->position().x, whenLeft);

    MoveHero(6.5f, 3.5f);
    // Sixty steps of 0.05 cover 3 units, more than the roughly 2 still to go. The exact comparison
    // that follows also shows that the last step does not overshoot.
    engine.RunFrames(60);
    EXPECT_FLOAT_EQ(figure->transform()->position().x, HeroAt().x) << "arrived exactly, from where it stopped";
    EXPECT_FLOAT_EQ(figure->transform()->position().y, 3);
}

TEST_F(StoryPadsTest, FollowerOnBothAxesReachesTheHero) {
    auto* lean = Pad<MoveToHeroInTrigger>({5, 3, 0}, {4, 4});
    qx::GameObject* figure = engine.CreateGameObject("figure");
    figure->transform()->SetPosition({5, 3, 0});
    lean->target = figure->transform();
    lean->isY = true;
    // The speed stays at its default here, and the figure has to cover 1 unit on each axis by the
    // end of the two frames.
    MoveHero(6, 4);
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(figure->transform()->position().x, HeroAt().x);
    EXPECT_FLOAT_EQ(figure->transform()->position().y, HeroAt().y);
}

TEST_F(StoryPadsTest, InvisibleStopPutsTheHeroBackAtItsFirstChildButLetsOtherBodiesThrough) {
    auto* stop = Pad<InvisStop>({8, 1, 0}, {1, 4});
    qx::GameObject* back = engine.CreateGameObject("back");
    back->transform()->SetParent(stop->transform());
    // A world position, set after parenting: the hero is expected at x 2 itself, not at 2 from the
    // stop's 8.
    back->transform()->SetPosition({2, 0.5f, 0});

    qx::GameObject* crate = engine.CreateGameObject("crate");
    crate->transform()->SetPosition({8, 1, 0});
    // Without gravity the crate would only leave x 8 if the stop moved it.
    crate->AddComponent<qx::Rigidbody2D>()->SetGravityScale(0);
    crate->AddComponent<qx::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    engine.RunFrames(3);
    EXPECT_NEAR(crate->transform()->position().x, 8, 1e-4f);

    MoveHero(8, 1);
    EXPECT_NEAR(HeroAt().x, 2, 1e-3f);
    EXPECT_NEAR(HeroAt().y, 0.5f, 1e-3f);
}

TEST_F(StoryPadsTest, BrokenRobotTintsTheDashButtonForPowerOneKeepingItsAlpha) {
    auto* icon = Ui().goPower->GetComponentInChildren<qx::Image>(true);
    ASSERT_NE(icon, nullptr);
    icon->color = {0.2f, 0.3f, 0.4f, 0.6f};
    struct Row {
        int power;
        qx::Color expected;
    };
    // Both rows share one icon, so the row that must change nothing comes first; after the tint
    // the starting colour would be gone.
    const Row rows[] = {
        {2, {0.2f, 0.3f, 0.4f, 0.6f}}, // no such power: nothing
        {1, {255 / 255.f, 172 / 255.f, 88 / 255.f, 0.6f}},
    };
    float x = 4;
    for (const Row& row : rows) {
        auto* robot = Pad<BrokenRobotScr>({x, 2, 0}, {1, 1});
        robot->power = row.power;
        MoveHero(x, 2);
        EXPECT_TRUE(qx::Color::Near(icon->color, row.expected)) << "power " << row.power;
        MoveHero(0, 0);
        // Earlier robots stay in the level. Pads 1 wide and 3 apart keep the hero from touching
        // the old one at x 4 while it visits the new one at x 7.
        x += 3;
    }
}

TEST_F(StoryPadsTest, PassingTheRobotSendsItsShiftTileToThePostSetInTheScene) {
    qx::GameObject* robot = engine.Instantiate("shift/push_block", qx::Vector3{20, 5, 0});
    ASSERT_NE(robot, nullptr);
    auto* tile = robot->GetComponentInChildren<ShiftTileScr>(true);
    ASSERT_NE(tile, nullptr);
    auto* ev = engine.CreateGameObject("story2")->AddComponent<Story2Event>();
    ev->robot1 = tile->transform();
    ev->passPos = {30, 6, 0};
    engine.RunFrames(2);
    ev->PassByRobot();
    engine.RunFrames(2);
    // The tile is a child of an object placed at (20, 5), so its world position is compared, not
    // its local one.
    EXPECT_NEAR(tile->transform()->position().x, 30, 1e-3f);
    EXPECT_NEAR(tile->transform()->position().y, 6, 1e-3f);
}

TEST_F(StoryPadsTest, LiftEndSendsTheLiftAndTheCameraAndWinsOnceAfterItsDelay) {
    qx::GameObject* liftGo = engine.CreateGameObject("lift");
    liftGo->transform()->SetPosition({12, 4, 0});
    qx::GameObject* doorOn = engine.CreateGameObject("ldOn");
    doorOn->SetActive(false);
    auto* lift = liftGo->AddComponent<ElevatorScr>();
    lift->ldOn = doorOn;
    auto* end = engine.CreateGameObject("story9")->AddComponent<StoryOnly::Story9Scr>();
    end->elevator = liftGo;

    end->GoEnd();
    EXPECT_TRUE(doorOn->activeSelf()) << "the lift closed its doors and left";
    CameraFollowScr& cam = *CameraFollowScr::instance;
    EXPECT_EQ(cam.state, 0);
    // With the lift at (12, 4), this place is 1.5 to its left and 10 above it.
    EXPECT_FLOAT_EQ(cam.newPlace.x, 10.5f);
    EXPECT_FLOAT_EQ(cam.newPlace.y, 14);

    Seconds(1);
    end->GoEnd(); // a second press on the way up does not delay the win
    // With 60 frames to a second, this is frame 170 after the first press and the win is due by
    // frame 185. Had the second press at frame 60 restarted the delay, only 125 frames would have
    // passed by then and the last check would fail.
    engine.RunFrames(60 + 50);
    EXPECT_FALSE(Gs().isWin);
    engine.RunFrames(15);
    EXPECT_TRUE(Gs().isWin);
}
