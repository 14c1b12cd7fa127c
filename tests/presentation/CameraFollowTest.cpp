/*
 * Checks where the follow camera stands frame by frame: moves to a place, the jump to a first
 * target, tracking, glides, clamping, view width and shake. The state number decides what a frame
 * does: -1 is free, 0 goes to a place, 1 tracks the target, and 2 glides to it and turns into 1 on
 * arrival. Tests build a camera with chosen fields, give it a target or call a setter, run frames
 * of 1/60 s and compare its place. Crossed bounds get their own cases because the first jump
 * resolves them differently from tracking and glides.
 */
#include "CameraRig.h"

#include "platform/Time.h"

using qx::Vector2;
using qx::Vector3;

TEST_F(CameraRig, MoveToPlaceTravelsAtItsSpeedAndStops) {
    Build();
    follow->moveToPlace(1, 0.5f, 6);
    EXPECT_EQ(follow->state, 0);
    EXPECT_TRUE(follow->move);
    Steps(5);
    // Speed 6 is 0.1 unit a frame. The way to (1, 0.5) is sqrt(1.25), about 1.118 long, so five
    // frames cover 0.5 of it along the straight line and the twelfth arrives.
    float d = 5 * 0.1f;
    EXPECT_TRUE(Near(CamPos(), Vector2(1, 0.5f) * (d / std::sqrt(1.25f))));
    Steps(20);
    EXPECT_TRUE(Near(CamPos(), {1, 0.5f}));
    EXPECT_FLOAT_EQ(CamPos().z, -10);
    EXPECT_FALSE(follow->move);
    EXPECT_EQ(follow->state, 0); // arriving only ends the move
}

TEST_F(CameraRig, MoveToPlaceOntoTheStoredPlace) {
    struct Case {
        const char* name;
        bool withSpeed;
        int state;
        float speed;
    };
    // The stored place is where the camera stands at creation.
    const Case cases[] = {{"without a speed: only the state", false, 0, 3},
                          {"with a speed: nothing", true, 1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        // Gives the camera a state and a speed that differ from what moveToPlace would set, so a
        // call that does nothing can be told from one that changes the state.
        follow->setState(1, 3);
        if (c.withSpeed)
            follow->moveToPlace(0, 0, 9);
        else
            follow->moveToPlace(0, 0);
        EXPECT_EQ(follow->state, c.state);
        EXPECT_FLOAT_EQ(follow->speed, c.speed);
        EXPECT_FALSE(follow->move);
        engine.DestroyImmediate(camGo);
    }
}

TEST_F(CameraRig, DirectAndDelayedStateSetters) {
    Build();
    // The cases run in order on one camera and build on each other. Stop expects the 4 left by
    // setState, and free the 7 left by comeAndFollow, so moving a row changes the expected speeds.
    struct Case {
        const char* name;
        std::function<void()> call;
        int state;
        float speed;
    };
    const Case cases[] = {
        {"setState", [&] { follow->setState(2, 4); }, 2, 4},
        {"Stop", [&] { follow->Stop(); }, -1, 4},
        {"comeAndFollow", [&] { follow->comeAndFollow(7); }, 2, 7},
        {"free", [&] { follow->free(); }, -1, 7},
        {"MoveToDirection keeps the speed on 0",
         [&] {
             follow->MoveToDirection({2, 1}, 0);
         },
         0, 7},
        {"MoveToDirection",
         [&] {
             follow->MoveToDirection({2, 1}, 5);
         },
         0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.call();
        EXPECT_EQ(follow->state, c.state);
        EXPECT_FLOAT_EQ(follow->speed, c.speed);
    }
    // MoveToDirection was called twice with (2, 1), yet the place is not (4, 2): no frame has run,
    // so the camera still stands at the origin and both calls count from there.
    EXPECT_TRUE(Near(follow->newPlace, {2, 1})); // from where the camera stands

    follow->Stop();
    // The second argument is a delay in seconds, here 30 frames; the next call waits 15. The later
    // call therefore takes effect first and does not cancel this one.
    follow->SetState(1, 0.5f);
    follow->comeAndFollow(9, 0.25f);
    // Stops just before the 15th frame. The checks below come after 16 and 32 frames, leaving room
    // around each delay.
    Steps(14);
    EXPECT_EQ(follow->state, -1);
    Steps(2);
    EXPECT_EQ(follow->state, 2);
    EXPECT_FLOAT_EQ(follow->speed, 9);
    Steps(16);
    EXPECT_EQ(follow->state, 1);
}

TEST_F(CameraRig, SetPlaceAndShiftWithTheSceneOffset) {
    // The scene offset is the starting place times minMaxAcs: (2 * 0.5, 4 * 0.25) = (1, 1). It
    // stays the same after the camera has moved.
    Build({{"isAcs", true}, {"minMaxAcs", {0.5, 0.25}}}, {}, {2, 4, -10});
    follow->setPlace(10, 10, 1);
    EXPECT_EQ(follow->state, 1);
    EXPECT_TRUE(Near(follow->newPlace, {10, 10}));
    EXPECT_TRUE(Near(CamPos(), {11, 11}));
    // Counts from where the camera stands, (11, 11), which already holds the offset. The new place
    // is (12, 11), and the offset is added once more to give (13, 12).
    follow->shift(1, 0, -1);
    EXPECT_EQ(follow->state, -1);
    EXPECT_TRUE(Near(follow->newPlace, {12, 11}));
    EXPECT_TRUE(Near(CamPos(), {13, 12}));
    EXPECT_FLOAT_EQ(CamPos().z, -10);
}

TEST_F(CameraRig, FirstTargetJumpsIntoTheBoundsOnce) {
    struct Case {
        Vector2 min, max, addMin, addMax;
        Vector3 target;
        Vector2 expected;
    };
    // The extra offsets are added to the bounds before the clamp: with (-2, -2) the upper corner
    // (10, 20) becomes (8, 18).
    const Case cases[] = {
        {{-10, 0}, {10, 20}, {}, {}, {40, 30, 0}, {10, 20}},
        {{-10, 0}, {10, 20}, {}, {}, {-40, -30, 0}, {-10, 0}},
        {{-10, 0}, {10, 20}, {}, {}, {3, 4, 0}, {3, 4}},
        {{-10, 0}, {10, 20}, {2, 2}, {-2, -2}, {40, 30, 0}, {8, 18}},
        // Crossed bounds: the lower one is tested first, so a value above it lands on the upper one.
        {{5, 5}, {-5, -5}, {}, {}, {100, 100, 0}, {-5, -5}},
        {{5, 5}, {-5, -5}, {}, {}, {0, 0, 0}, {5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << ", " << c.target.y);
        Build({{"minXAndY", c.min},
               {"maxXAndY", c.max},
               {"addToMinXAndY", c.addMin},
               {"addToMaxXAndY", c.addMax},
               {"state", -1}});
        follow->setTarget(Body("hero", c.target), false);
        EXPECT_TRUE(Near(CamPos(), c.expected));
        EXPECT_FLOAT_EQ(CamPos().z, -10);
        // The jump moves the camera but leaves its state alone, so a free camera stays free.
        EXPECT_EQ(follow->state, -1);
        EXPECT_FALSE(follow->firstLaunch);
        // The first jump is used up, so a second target far outside the bounds must not move the
        // camera.
        follow->setTarget(Body("far", {-500, 500, 0}), false);
        EXPECT_TRUE(Near(CamPos(), c.expected));
        engine.DestroyImmediate(camGo);
    }
}

TEST_F(CameraRig, TrackingKeepsTheTargetInsideTheDeadZone) {
    Build({{"state", 1}});
    qx::Transform* hero = Body("hero", {0, 0, 0});
    follow->setTarget(hero, false);
    struct Case {
        Vector3 hero;
        Vector2 camera;
    };
    // Dead zone 2 x 2: inside it the camera stays, at its edge the camera is dragged along.
    const Case walk[] = {{{1.5f, -1.9f, 0}, {0, 0}},
                         {{5, 0, 0}, {3, 0}},
                         {{4, 3, 0}, {3, 1}},
                         {{-1, 1, 0}, {1, 1}},
                         {{-1, -1, 0}, {1, 1}}};
    for (const auto& c : walk) {
        SCOPED_TRACE(testing::Message() << c.hero.x << ", " << c.hero.y);
        hero->SetPosition(c.hero);
        Steps(1);
        EXPECT_TRUE(Near(CamPos(), c.camera));
        // vec2 has to agree with the place the camera was really given.
        EXPECT_TRUE(Near(follow->vec2, c.camera));
        EXPECT_FLOAT_EQ(CamPos().z, -10);
    }
}

TEST_F(CameraRig, TrackingClampsToTheBoundsUpperFirstSoTheLowerWins) {
    struct Case {
        Vector2 min, max, addMin, addMax, addCords;
        Vector3 target;
        Vector2 expected;
    };
    // With no dead zone the camera aims right at the target plus addCords: (2, 2) + (1, -3) = (3,
    // -1). For crossed bounds 100 is first cut to -5 and then raised to 5, where the first jump
    // would have stopped at -5.
    const Case cases[] = {
        {{-10, -5}, {10, 5}, {}, {}, {}, {50, 0, 0}, {10, 0}},
        {{-10, -5}, {10, 5}, {}, {}, {}, {-50, -50, 0}, {-10, -5}},
        {{-10, -5}, {10, 5}, {2, 1}, {-2, -1}, {}, {50, 50, 0}, {8, 4}},
        {{-10, -5}, {10, 5}, {}, {}, {1, -3}, {2, 2, 0}, {3, -1}},
        {{5, 5}, {-5, -5}, {}, {}, {}, {0, 0, 0}, {5, 5}},
        {{5, 5}, {-5, -5}, {}, {}, {}, {100, 100, 0}, {5, 5}},
        {{5, 5}, {-5, -5}, {}, {}, {}, {-100, -100, 0}, {5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << ", " << c.target.y);
        Build({{"minXAndY", c.min},
               {"maxXAndY", c.max},
               {"addToMinXAndY", c.addMin},
               {"addToMaxXAndY", c.addMax},
               {"addCords", c.addCords},
               {"margin", {0, 0}},
               {"state", 1},
               {"firstLaunch", false}});
        follow->setTarget(Body("hero", c.target), false);
        // Called directly, so a single tracking pass is tested without a frame. The build turns
        // firstLaunch off, otherwise setTarget would already have jumped.
        follow->toPlayer();
        EXPECT_TRUE(Near(CamPos(), c.expected));
        EXPECT_TRUE(Near(follow->vec2, c.expected));
        engine.DestroyImmediate(camGo);
    }
}

TEST_F(CameraRig, GlideMovesByItsTypeThenTracks) {
    struct Case {
        const char* name;
        int moveType;
        // Its meaning depends on the type: units a second for 1, the length in seconds for 2. Type
        // 0 gets 0 here and runs on its own clock.
        float glideSpeed;
        int frames;
        float x;
        int state;
    };
    // The way is 4 units. Type 1 at speed 6 covers 1 unit in 10 frames and arrives after 40; type
    // 2 with 0.5 s is half way after 15. A glide of no time stands on its goal in the first frame
    // but turns to tracking in the second.
    const Case cases[] = {
        {"at a speed, under way", 1, 6, 10, 1, 2},
        {"at a speed, arrived", 1, 6, 45, 4, 1},
        {"in a time, half way", 2, 0.5f, 15, 2, 2},
        {"in a time, arrived", 2, 0.5f, 35, 4, 1},
        {"in no time, placed", 2, 0, 1, 4, 2},
        {"in no time, then tracking", 2, 0, 2, 4, 1},
        {"by the glide clock, first frame", 0, 0, 1, 4.f / 60.f, 2},
        {"by the glide clock, arrived", 0, 0, 65, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build({{"firstLaunch", false}, {"addCords", {1, 1}}, {"state", -1}});
        follow->FollowToNewTarget(Body("hero", {4, 0, 0}), c.moveType, c.glideSpeed);
        EXPECT_EQ(follow->state, 2);
        EXPECT_FLOAT_EQ(follow->speed, 8);
        Steps(c.frames);
        // After arrival tracking aims at (5, 1) because of the offset. That is one unit away on
        // each axis, inside the 2 x 2 dead zone, so the camera still stands at x = 4.
        EXPECT_NEAR(CamPos().x, c.x, 1e-4f);
        EXPECT_NEAR(CamPos().y, 0, 1e-4f); // the offset plays no part in a glide
        EXPECT_EQ(follow->state, c.state);
        engine.DestroyImmediate(camGo);
    }
}

TEST_F(CameraRig, GlideGoalUsesTheBareBoundsLowerWinning) {
    struct Case {
        Vector2 min, max;
        Vector3 target;
        Vector2 expected;
    };
    const Case cases[] = {
        {{-10, -10}, {2, 10}, {4, 0, 0}, {2, 0}},
        {{3, 3}, {-3, -3}, {0, 0, 0}, {3, 3}},
        {{3, 3}, {-3, -3}, {9, 9, 0}, {3, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << ", " << c.target.y);
        // The extra bound offsets would move the goal if they counted.
        Build({{"minXAndY", c.min},
               {"maxXAndY", c.max},
               {"addToMinXAndY", {-5, -5}},
               {"addToMaxXAndY", {5, 5}},
               {"firstLaunch", false}});
        // Type 2 with no time lands in one frame. The state is still 2 then, so tracking, which
        // does count the extra offsets, has not touched the place yet.
        follow->FollowToNewTarget(Body("hero", c.target), 2, 0);
        Steps(1);
        EXPECT_TRUE(Near(CamPos(), c.expected));
        // In the first case the bare upper bound cuts 4 to 2. With the extra 5 it would be 7 and
        // the goal would stay at 4.
        EXPECT_TRUE(Near(follow->newPlace, c.expected));
        EXPECT_FLOAT_EQ(follow->newPlace.z, -10);
        engine.DestroyImmediate(camGo);
    }
}

TEST_F(CameraRig, GlideClockOfTheFirstTypeIsNeverReset) {
    // The empty dead zone lets tracking bring the camera right onto the hero, so each glide starts
    // from a known place.
    Build({{"firstLaunch", false}, {"margin", {0, 0}}});
    qx::Transform* hero = Body("hero", {4, 0, 0});
    follow->setTarget(hero, false);
    follow->comeAndFollow(8);
    // More than the 60 frames a glide by this clock can take, so it is over and tracking has
    // begun.
    Steps(70);
    ASSERT_EQ(follow->state, 1);
    const float clock = follow->timerCount_shelf;
    EXPECT_GT(clock, 0.f);
    // The next glide goes on with the clock where the last one left it.
    hero->SetPosition({-6, 3, 0});
    follow->comeAndFollow(8);
    Vector3 from = CamPos();
    Steps(1);
    // The first frame of the new glide already goes the share clock + 1/60 of the way, not 1/60 as
    // it would with a fresh clock.
    EXPECT_TRUE(Near(CamPos(), Vector3::Lerp(from, {-6, 3, -10}, clock + 1.f / 60.f)));
    // Once a second of such gliding has passed, a glide lands on its goal in its first frame.
    for (int glide = 0; follow->timerCount_shelf < 1.f && glide < 20; ++glide) {
        hero->SetPosition({glide % 2 ? 6.f : -6.f, 3, 0});
        follow->comeAndFollow(8);
        Steps(70);
    }
    ASSERT_GE(follow->timerCount_shelf, 1.f);
    hero->SetPosition({20, -4, 0});
    follow->comeAndFollow(8);
    Steps(1);
    EXPECT_TRUE(Near(CamPos(), {20, -4}));
    // A timed glide starts its own clock again.
    follow->FollowToNewTarget(hero, 2, 1);
    // The hero moves after the glide has started, so the goal is read while it runs. Half of one
    // second takes the camera from 20 half way to -10, which is 5.
    hero->SetPosition({-10, -4, 0});
    Steps(30);
    EXPECT_TRUE(Near(CamPos(), {5, -4}));
    EXPECT_NEAR(follow->timerCount_shelf, 0.5f, 1e-4f);
}

class WidthOnScreen : public CameraRig, public ::testing::WithParamInterface<ScreenCase> {};

INSTANTIATE_TEST_SUITE_P(Screens, WidthOnScreen,
                         ::testing::Values(ScreenCase{1920, 1080}, ScreenCase{1024, 768}));

TEST_P(WidthOnScreen, OwnWidthEasesAndSetsTheOrthographicSize) {
    SetScreen(GetParam());
    // Height over width turns a half-width into the orthographic half-height: 0.5625 for 1920 x
    // 1080 and 0.75 for 1024 x 768.
    const float aspect = static_cast<float>(GetParam().height) / static_cast<float>(GetParam().width);
    Build({{"state", -1}});
    follow->changeScale(16);
    // The width grows by one unit a second, so half a second takes it from 15 to 15.5, and the
    // orthographic size follows in the same frames.
    Steps(30);
    EXPECT_NEAR(follow->camwid, 15.5f, 1e-4f);
    EXPECT_NEAR(cam->orthographicSize, 15.5f * aspect, 1e-4f);
    Steps(40);
    EXPECT_FLOAT_EQ(follow->camwid, 16);
    // Works inside the call: both width fields and the orthographic size are checked without
    // running a frame.
    follow->setScale(10);
    EXPECT_FLOAT_EQ(follow->camwid, 10);
    EXPECT_FLOAT_EQ(follow->newwid, 10);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 10 * aspect);
}

TEST_P(WidthOnScreen, OnScreenTestsUseOwnWidthAndTheOrthographicSize) {
    SetScreen(GetParam());
    const float ortho = 15.f * static_cast<float>(GetParam().height) / static_cast<float>(GetParam().width);
    Build({}, {}, {0, 0, -10});
    struct Case {
        Vector3 pos;
        float inset;
        bool in, inX, inY;
    };
    // The edge itself counts as outside, as x = 15 shows. An inset of 1 shrinks the view to 14 by
    // ortho - 1, so 14.5 falls out and ortho - 1.1 stays in. The axis tests are separate, and a
    // point is in the camera when both hold.
    const Case cases[] = {
        {{14.9f, 0, 0}, 0, true, true, true},
        {{15, 0, 0}, 0, false, false, true},
        {{0, ortho - 0.01f, 0}, 0, true, true, true},
        {{0, -ortho, 0}, 0, false, true, false},
        {{14.5f, 0, 0}, 1, false, false, true},
        {{13.9f, ortho - 1.1f, 0}, 1, true, true, true},
        {{-13.9f, ortho - 0.9f, 0}, 1, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos.x << ", " << c.pos.y << " inset " << c.inset);
        EXPECT_EQ(follow->InCamera(c.pos, c.inset), c.in);
        EXPECT_EQ(follow->InCameraX(c.pos, c.inset), c.inX);
        EXPECT_EQ(follow->InCameraY(c.pos, c.inset), c.inY);
        if (c.inset == 0) {
            EXPECT_EQ(follow->InCamera(c.pos), c.in);
        }
    }
    EXPECT_NEAR(follow->getTopWC(), ortho, 1e-4f);
    EXPECT_NEAR(follow->getBotWC(), -ortho, 1e-4f);
    EXPECT_NEAR(follow->getHeightWC(), 2 * ortho, 1e-4f);
}

TEST_F(CameraRig, NoTargetToFollowHoldsTheWidthAndTheShake) {
    // A glide without a target waits just as tracking does, instead of failing every frame.
    for (int state : {1, 2}) {
        SCOPED_TRACE(state);
        Build({{"state", state}}, {}, {3, 1, -10});
        follow->changeScale(16);
        follow->startShake(1, 0, 0.5f, 0);
        // A free camera eases its width without a target, but states 1 and 2 hold both width and
        // shake until there is one.
        Steps(20);
        EXPECT_FLOAT_EQ(follow->camwid, 15);
        EXPECT_FLOAT_EQ(follow->shakeTime, 1);
        EXPECT_TRUE(Near(CamPos(), {3, 1}));
        follow->setTarget(Body("hero", {0, 0, 0}), false);
        // One frame with a target is enough to set the held width and shake going.
        Steps(1);
        EXPECT_GT(follow->camwid, 15);
        EXPECT_LT(follow->shakeTime, 1);
        engine.DestroyImmediate(camGo);
    }
}

TEST_F(CameraRig, NoTargetDoesNotUseUpTheFirstJump) {
    Build({{"minXAndY", {-10, -10}}, {"maxXAndY", {10, 10}}, {"state", -1}}, {}, {3, 1, -10});
    // A null target must leave firstLaunch set, so that the first real target still gets its jump
    // into the bounds.
    follow->setTarget(nullptr, false);
    EXPECT_TRUE(follow->firstLaunch);
    EXPECT_TRUE(Near(CamPos(), {3, 1}));
    follow->setTarget(Body("hero", {40, -40, 0}), false);
    EXPECT_TRUE(Near(CamPos(), {10, -10}));
}

TEST_F(CameraRig, ShakeJittersOnItsCadenceAndEndsWhereTheCameraBelongs) {
    struct Case {
        int framesBetween;
        std::vector<int> jitterFrames;
    };
    // A jitter comes every framesBetween + 1 frames. With 5 the fifth falls on frame 30, just
    // before the end; with 6 the fifth would fall on frame 35, after it.
    const Case cases[] = {{5, {6, 12, 18, 24, 30}}, {6, {7, 14, 21, 28}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framesBetween);
        Build({{"margin", {0, 0}}, {"state", 1}});
        follow->setTarget(Body("hero", {3, 2, 0}), false);
        Steps(1);
        qx::Random::Seed(5);
        // Draws the pair in advance, x before y, then seeds again so that the shake's first jitter
        // gets the same two numbers.
        float dx = qx::Random::Range(-0.15f, 0.15f), dy = qx::Random::Range(-0.15f, 0.15f);
        qx::Random::Seed(5);
        // 0.51 s: the shake's last frame is the 31st.
        follow->startShake(0.51f, 0, 0.15f, c.framesBetween);
        std::vector<int> jittered;
        for (int frame = 1; frame <= 45; ++frame) {
            Steps(1);
            Vector3 p = CamPos();
            // With no dead zone, tracking puts the camera back on (3, 2) between jitters, so only
            // the jittered frames are off it.
            if (!Near(p, {3, 2})) {
                jittered.push_back(frame);
                EXPECT_LE(std::fabs(p.x - 3), 0.15f);
                EXPECT_LE(std::fabs(p.y - 2), 0.15f);
            }
            if (frame == c.jitterFrames.front()) {
                EXPECT_TRUE(Near(p, {3 + dx, 2 + dy}, 1e-5f));
            }
        }
        EXPECT_EQ(jittered, c.jitterFrames);
        EXPECT_LE(follow->shakeTime, 0);
        engine.DestroyImmediate(camGo);
    }
}

TEST_F(CameraRig, ShakeEndsOnTheJitteredPlaceOfAFreeCamera) {
    Build({{"state", -1}});
    follow->startShake(0.51f, 0, 0.15f, 6);
    // Frame 28 is a jitter frame when 6 frames lie between. The next would be 35, after the shake
    // has ended, and a free camera has no tracking to bring it back.
    Steps(28);
    Vector3 jittered = CamPos();
    ASSERT_FALSE(Near(jittered, {0, 0}));
    Steps(10);
    EXPECT_TRUE(Near(CamPos(), jittered));
}

TEST_F(CameraRig, ShakeSwingsTheViewAndLevelsItAtTheEnd) {
    Build({{"state", -1}});
    follow->startShake(0.51f, 2, 0, 5);
    // The angle changes by one degree a frame and stays at its limit of 2 for a second frame
    // before it turns round. The amplitude of 0 keeps the place unchanged.
    const float angles[] = {1, 2, 2, 1, 0, -1, -2, -2, -1};
    for (float a : angles) {
        Steps(1);
        EXPECT_FLOAT_EQ(camGo->transform()->localEulerAngles().z, a);
    }
    // Frame 39 in all, well past the end at 31, where the angle is set back to level.
    Steps(30);
    EXPECT_FLOAT_EQ(camGo->transform()->localEulerAngles().z, 0);
    EXPECT_TRUE(Near(CamPos(), {0, 0}));
}

TEST_F(CameraRig, SetStateIsLogged) {
    Build();
    // Drops what was logged during the build, so the matches come from the two calls below.
    log.Clear();
    follow->setState(2, 8);
    follow->changeMinMax(-1, 1, -2, 2, false);
    EXPECT_TRUE(log.Contains("camera set state 2"));
    // The message joins the larger x bound and the smaller one with nothing in between: 1 and -1.
    EXPECT_TRUE(log.Contains("changeMinMax1-1"));
}
