/*
 * Steps a hero through a small physics scene at 60 steps a second and checks the dash, the flying
 * form and the numbered control signals. A test lays tiles, spawns the hero, calls the same input
 * methods that play uses and then advances step by step, comparing speed, position and counters.
 * Dash lengths are measured by counting steps until isDash drops. Those loops stop at 30, so a
 * dash that never ends fails the count instead of hanging the run.
 */
#include <cmath>

#include "HeroRig.h"
#include "foundation/MyConst.h"

namespace {
constexpr float kStep = 1.f / 60.f;
} // namespace

TEST_F(HeroRig, ADashRunsAtThirtyForItsTimeWithoutGravityAndLeavesNoMomentum) {
    Floor(-5, 40);
    Spawn(0, 0);
    const float y0 = Pos().y;
    hero->dDash();
    EXPECT_TRUE(hero->isDash && hero->blocked);
    EXPECT_EQ(hero->dashCount, 0);
    EXPECT_FLOAT_EQ(Vel().x, MyConst::DASH_SPEED);
    int steps = 0;
    while (hero->isDash && steps < 30) {
        Steps(1);
        ++steps;
        EXPECT_NEAR(Pos().y, y0, 1e-3);
    }
    // 0.13 s counted down a step at a time.
    EXPECT_EQ(steps, 8);
    EXPECT_FLOAT_EQ(hero->body()->gravityScale(), 1);
    // Eight steps at 30 units a second cover 8 × 30 / 60 = 4 units. The 0.13 s are 7.8 steps, so
    // the eighth is the one that ends the dash.
    EXPECT_NEAR(Pos().x, 8 * MyConst::DASH_SPEED * kStep, 0.05f);
    hero->dDash(); // none left until the next landing refill
    EXPECT_FALSE(hero->isDash);
    // Standing on the floor refills the dash, which the count of 1 below confirms.
    Steps(2);
    EXPECT_NEAR(Vel().x, 0, 1e-3);
    EXPECT_EQ(hero->dashCount, 1);
}

TEST_F(HeroRig, ADashBreaksTheDestroyableTilesAheadAndEndsAtAClingableWall) {
    // A step count of 0 marks a dash that the wall cuts short, checked as at most 2. Ice and
    // OnlyJump walls do not end it, so it runs its full 8 steps against them.
    struct Case {
        const char* wallLayer;
        bool breakable;
        int steps; // until the dash ends
    } cases[] = {{"Default", false, 0}, {"Ice", false, 8}, {"OnlyJump", false, 8}, {"Default", true, 8}};
    float ox = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wallLayer) + (c.breakable ? " breakable" : ""));
        // Each case gets its own strip 100 units further on, out of reach of the tiles left by
        // earlier ones.
        ox += 100;
        for (int x = -3; x <= 12; ++x) Tile(ox + static_cast<float>(x) + 0.5f, -0.5f);
        std::vector<BreakableTile*> row;
        for (int i = 0; i < 3; ++i) {
            qx::GameObject* t = Tile(ox + 2.5f + static_cast<float>(i), 0.5f, 1, 1, c.wallLayer);
            if (c.breakable) {
                t->tag = "destroyable";
                row.push_back(t->AddComponent<BreakableTile>());
            }
        }
        Spawn(ox + 1.5f, 0);
        hero->dDash();
        int steps = 0;
        while (hero->isDash && steps < 30) {
            Steps(1);
            ++steps;
        }
        if (c.steps == 0)
            EXPECT_LE(steps, 2); // ends on the first step the front sensor meets the wall
        else
            EXPECT_EQ(steps, c.steps);
        // The row is empty unless the tiles are breakable, so this checks nothing in the first
        // three cases.
        for (BreakableTile* t : row) EXPECT_EQ(t->breaks, 1);
        if (c.breakable) {
            // The tiles end at ox + 5. From 1.5 a full dash of 4 units reaches about 5.5, which is
            // possible only if all three gave way.
            EXPECT_GT(Pos().x, ox + 5);
        }
    }
}

TEST_F(HeroRig, ADashFromAWallGoesAwayFromItAndRunsItsWholeTime) {
    Tile(5.5f, 5, 1, 12);
    Spawn(4.55f, 6, false);
    // The wall's left face is at x = 5, so holding right presses the hero against it and starts
    // the crawl that the dash must leave from.
    hero->downRight();
    Steps(5);
    ASSERT_TRUE(hero->isCrawling);
    hero->dDash();
    EXPECT_TRUE(hero->isDashFromWall);
    EXPECT_FLOAT_EQ(Vel().x, -MyConst::DASH_SPEED);
    int steps = 0;
    while (hero->isDash && steps < 30) {
        Steps(1);
        ++steps;
    }
    // The wall it starts from must not count as one that ends the dash.
    EXPECT_EQ(steps, 8);
}

TEST_F(HeroRig, ARefillDuringADashAllowsASecondOneThatRestartsTheTimer) {
    Floor(-5, 60);
    Spawn(0, 0);
    hero->dDash();
    // Five of the eight steps are used up. The second dash then needs eight more, not the three
    // that remained.
    Steps(5);
    EXPECT_TRUE(hero->SetMaxDash());
    hero->dDash();
    EXPECT_FLOAT_EQ(hero->DashTimeLeft(), MyConst::DASH_TIME);
    int steps = 0;
    while (hero->isDash && steps < 30) {
        Steps(1);
        ++steps;
    }
    EXPECT_EQ(steps, 8);
}

TEST_F(HeroRig, TheFlyingFormKeepsTheDirectionOfMotionAndTurnsTenthsOfARadianPerStep) {
    Spawn(0, 50, false);
    Steps(20); // falling
    hero->SetState(HeroMoveScr::STATE_FLY_COMET);
    // The angle is measured from straight up, with sideways speed 12 × sin and vertical speed 12 ×
    // cos, so a falling hero enters the form at pi, flying down.
    EXPECT_NEAR(hero->angle, 3.14159265f, 1e-4);
    EXPECT_FLOAT_EQ(hero->body()->gravityScale(), 0);
    EXPECT_EQ(hero->dashCount, 1);
    Steps(1);
    EXPECT_NEAR(Vel().x, 0, 1e-3);
    EXPECT_NEAR(Vel().y, -12, 1e-3);
    hero->downRight();
    Steps(1); // the press's own step is skipped
    float a = hero->angle;
    for (int i = 0; i < 5; ++i) {
        Steps(1);
        // Holding right adds to the angle, which turns the flight clockwise: from straight down
        // the hero first veers left.
        EXPECT_NEAR(hero->angle - a, 0.1f, 1e-5);
        a = hero->angle;
        EXPECT_NEAR(Vel().x, 12 * std::sin(a), 1e-3);
        EXPECT_NEAR(Vel().y, 12 * std::cos(a), 1e-3);
    }
    hero->upRight();
    // After five seconds the hero walks again, with the form's dash still there.
    Steps(300);
    EXPECT_EQ(hero->state, HeroMoveScr::STATE_WALK);
    EXPECT_FALSE(hero->blocked);
    EXPECT_FLOAT_EQ(hero->body()->gravityScale(), 1);
    EXPECT_EQ(hero->dashCount, 1);
}

TEST_F(HeroRig, AJumpPressEndsTheFlyingFormWithItsOneAirJump) {
    Spawn(0, 50, false);
    hero->SetState(HeroMoveScr::STATE_FLY_COMET);
    Steps(10);
    hero->downUp();
    EXPECT_EQ(hero->state, HeroMoveScr::STATE_WALK);
    EXPECT_FLOAT_EQ(Vel().y, MyConst::JUMP_SPEED);
    // The form grants a single jump in the air, and this press has used it.
    EXPECT_EQ(hero->jumpCount, 0);
}

TEST_F(HeroRig, ADashInTheFlyingFormFliesAtFourTimesTheFlightThenWalks) {
    Spawn(0, 50, false);
    hero->SetState(HeroMoveScr::STATE_FLY_COMET); // from rest: straight up
    Steps(3);
    hero->dDash();
    // Four times the flying speed of 12.
    EXPECT_NEAR(Vel().y, 48, 1e-3);
    EXPECT_EQ(hero->dashCount, 0);
    Steps(5);
    EXPECT_NEAR(Vel().y, 48, 1e-3);
    Steps(10); // past 0.169 s
    EXPECT_EQ(hero->state, HeroMoveScr::STATE_WALK);
    EXPECT_FALSE(hero->isDash);
    // Leaving the form keeps at most 0.36 of the dash speed: 48 × 0.36 = 17.28 upward.
    EXPECT_LT(Vel().y, 48 * 0.36f + 0.01f);
}

TEST_F(HeroRig, EveryControlSignalDrivesTheHero) {
    struct Case {
        // The text is more than a label: the checks below search it for left, right, jump, release
        // and face to decide what to expect.
        int signal;
        const char* what;
    } cases[] = {{0, "left"},      {1, "right"},     {2, "jump"},    {3, "release"},  {4, "left jump"},
                 {5, "right jump"}, {6, "hook"},      {7, "unhook"},  {8, "dash"},     {9, "face left"},
                 {10, "face right"}, {11, "nothing"}, {-1, "nothing"}};
    float ox = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signal);
        ox += 100;
        Floor(static_cast<int>(ox) - 5, static_cast<int>(ox) + 5);
        Spawn(ox, 0);
        // These signals are expected to leave no arrow pressed, so arrows are pressed first;
        // otherwise the check would pass without them doing anything.
        if (c.signal == 3 || c.signal == 9 || c.signal == 10) {
            hero->downLeft();
            hero->downRight();
        }
        // Pressing right last left the hero facing right, so it is turned left to make signal 10
        // change something.
        if (c.signal == 10) hero->SetTurn(-1.f);
        // The hook is launched first, so that signal 7 has something to let go.
        if (c.signal == 7) hero->SetSignal(6);
        hero->SetSignal(c.signal);
        const std::string what = c.what;
        const bool left = what.find("left") != std::string::npos, right = what.find("right") != std::string::npos;
        const bool jumped = what.find("jump") != std::string::npos;
        if (left || right) {
            // rfind with position 0 tests how the text begins. Signals 9 and 10 turn the hero but
            // leave the speed at 0, while the jumps to a side set both speed and direction.
            EXPECT_FLOAT_EQ(hero->mySpeed, what.rfind("face", 0) == 0 ? 0.f : (left ? -7.f : 7.f));
            EXPECT_EQ(hero->GetTurn().x, left ? -1 : 1);
        } else {
            EXPECT_FLOAT_EQ(hero->mySpeed, 0);
        }
        if (what == "release" || what.rfind("face", 0) == 0) {
            EXPECT_TRUE(hero->arrowPress == qx::Vector2{});
        }
        if (jumped) {
            EXPECT_FLOAT_EQ(Vel().y, MyConst::JUMP_SPEED);
        } else {
            EXPECT_NEAR(Vel().y, 0, 0.6f);
        }
        EXPECT_EQ(hook->isLaunched, c.signal == 6);
        EXPECT_EQ(hero->isDash, c.signal == 8);
    }
}
