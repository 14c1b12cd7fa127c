/*
 * Checks how the follow component moves to a chosen target, picks the next from its list and goes
 * back to the local hero when none qualifies. Tests hand it fake targets whose info carries id,
 * glide type, speed and view width, then run frames where the result takes time. The table-driven
 * tests build a new camera for each case and destroy it at the end, while heroes and surviving
 * targets of earlier cases stay in the engine.
 */
#include "CameraRig.h"

#include <optional>

using qx::Vector2;
using qx::Vector3;

TEST_F(CameraRig, ChosenTargetIsGlidedToAndFollowedWithoutDeadZone) {
    Build({{"firstLaunch", false}});
    CameraTargetInfo info;
    info.id = 3;
    // With type 2 the speed value is stored as a duration, so 0.5 here means the glide takes half
    // a second whatever the distance.
    info.moveType = 2;
    info.speed = 0.5f;
    info.changeSize = true;
    info.newSize = 20;
    info.sizeSpeed = 6;
    info.changeAddCords = true;
    info.newAddCodrds = {0, 2};
    FakeCameraTarget* t = Target("spot", {6, 2, 0}, info);
    follow->ChouseNewTarget(t);
    EXPECT_EQ(follow->target.get(), t->transform());
    EXPECT_TRUE(Near(follow->margin, {0, 0}));
    EXPECT_EQ(follow->state, 2);
    EXPECT_FLOAT_EQ(follow->speed, 8);
    EXPECT_EQ(follow->moveType, 2);
    EXPECT_FLOAT_EQ(follow->timeComeToTarget, 0.5f);
    // The glide starts from where the camera stood when the target was chosen.
    EXPECT_TRUE(Near(follow->startPosForMove, {0, 0}));
    EXPECT_FLOAT_EQ(view->fixWidth, 20);
    // At 60 frames a second this is 0.25 s of the 0.5 s glide, so the camera is halfway from (0,
    // 0) to (6, 2).
    Steps(15);
    EXPECT_TRUE(Near(CamPos(), {3, 1})); // half the time, half the way
    EXPECT_FLOAT_EQ(view->needWidth, 20);
    // That makes 35 frames, about 0.58 s, so the glide is over and state has gone from 2 to 1. The
    // final place is (6, 2) plus the offset (0, 2).
    Steps(20);
    // Tracking with no dead zone puts it on the target plus the eased offset.
    EXPECT_EQ(follow->state, 1);
    EXPECT_TRUE(Near(follow->addCords, {0, 2}));
    EXPECT_TRUE(Near(CamPos(), {6, 4}));
}

// Type 1 stores the value as moveToTargetSpeed and type 2 as timeComeToTarget. Type 0 stores
// neither, so its 5 appears nowhere and the defaults 8 and 1 remain.
TEST_F(CameraRig, ChosenTargetStoresItsGlide) {
    struct Case {
        int moveType;
        float speed;
        float moveToTargetSpeed, timeComeToTarget;
    };
    // Only the glide's own value changes; the other keeps what it had.
    const Case cases[] = {{1, 12, 12, 1}, {2, 3, 8, 3}, {0, 5, 8, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moveType);
        Build({{"firstLaunch", false}});
        CameraTargetInfo info;
        info.moveType = c.moveType;
        info.speed = c.speed;
        follow->ChouseNewTarget(Target("spot", {6, 2, 0}, info));
        EXPECT_EQ(follow->moveType, c.moveType);
        EXPECT_FLOAT_EQ(follow->moveToTargetSpeed, c.moveToTargetSpeed);
        EXPECT_FLOAT_EQ(follow->timeComeToTarget, c.timeComeToTarget);
        EXPECT_FLOAT_EQ(view->needWidth, 15); // no size change asked
        EXPECT_TRUE(Near(follow->addCords, {0, 0}));
        engine.DestroyImmediate(camGo);
    }
}

TEST_F(CameraRig, NextTargetIsTheLiveOneWithTheHighestId) {
    struct Case {
        const char* name;
        std::vector<int> ids;
        int destroyed; // index, or -1
        int winner;    // index, or -1 for the hero
    };
    // An id of -2 takes a target out of the choice, while 0 is still eligible. In the second case
    // 9 would win, but its object is destroyed, so 5 at index 2 is chosen.
    const Case cases[] = {
        {"highest", {3, 7, 5}, -1, 1},
        {"destroyed ones are skipped", {3, 9, 5}, 1, 2},
        {"ties go to the first registered", {4, 4}, -1, 0},
        {"zero counts", {-2, 0}, -1, 1},
        {"disabled ones never win", {-2, -2}, -1, -1},
    };
    // Targets of earlier cases stay alive, so the new follow component must start with its own
    // empty list. Otherwise the 7 from the first case would beat the 5 expected in the second.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build({{"firstLaunch", false}});
        qx::Transform* hero = Body("hero", {0, 0, 0});
        CameraFollowScr::localHero = [hero] { return hero; };
        std::vector<FakeCameraTarget*> targets;
        for (size_t i = 0; i < c.ids.size(); ++i) {
            CameraTargetInfo info;
            info.id = c.ids[i];
            // The index serves as x, which gives each target of a case its own position to be
            // recognised by.
            targets.push_back(Target(std::string("t").append(std::to_string(i)), {float(i), 1, 0}, info));
            follow->AddToListOfTargets(targets.back());
        }
        std::optional<Vector3> winnerAt;
        if (c.winner >= 0) winnerAt = targets[size_t(c.winner)]->transform()->position();
        if (c.destroyed >= 0) engine.DestroyImmediate(targets[size_t(c.destroyed)]->gameObject());
        CameraTargetInfo goneInfo;
        // This target is never added to the list. It only plays the one being left, so it cannot
        // win itself.
        FakeCameraTarget* gone = Target("gone", {9, 9, 0}, goneInfo);
        follow->FindNewTarget(gone);
        // Fatal on failure, because the checks below dereference the target.
        ASSERT_TRUE(follow->target);
        if (winnerAt) {
            EXPECT_EQ(follow->target->position(), *winnerAt);
            EXPECT_TRUE(Near(follow->margin, {0, 0}));
        } else {
            EXPECT_EQ(follow->target.get(), hero);
        }
        engine.DestroyImmediate(camGo);
    }
}

TEST_F(CameraRig, LastTargetGoneReturnsToTheLocalHero) {
    struct Case {
        const char* name;
        bool localPlayer, oldDestroyed, strongChange;
        bool toHero;
        int state;
        float speed;
        float width; // the view width afterwards: 15 when reset, 20 when kept
    };
    // State 1 is tracking and 2 is gliding. The old target's speed of 3 shows up only when the
    // camera glides back to the hero. Width returns to 15 unless strongChange is set.
    const Case cases[] = {
        {"no local player: nothing changes", false, false, false, false, 2, 8, 20},
        {"old target destroyed: tracking at once", true, true, false, true, 1, 8, 15},
        {"old target left: glide back, width reset", true, false, false, true, 2, 3, 15},
        {"strong change: glide back, width kept", true, false, true, true, 2, 3, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The non-zero margin matters: a camera target forces it to 0, so finding 1.5 again proves
        // that the camera's own value was restored.
        Build({{"firstLaunch", false}, {"margin", {1.5, 1.5}}});
        Steps(1);
        qx::Transform* hero = Body("hero", {0, 0, 0});
        // The hook is static and would otherwise still return the hero of the previous case.
        CameraFollowScr::localHero = nullptr;
        if (c.localPlayer) CameraFollowScr::localHero = [hero] { return hero; };
        CameraTargetInfo info;
        info.id = 1;
        info.moveType = 1;
        info.speed = 3;
        info.changeSize = true;
        info.newSize = 20;
        info.sizeSpeed = 60;
        info.strongChange = c.strongChange;
        FakeCameraTarget* t = Target("spot", {6, 2, 0}, info);
        follow->AddToListOfTargets(t);
        follow->ChouseNewTarget(t);
        Steps(3);
        // Confirms that the view really widened from 15 to 20, so that a later 15 means a reset
        // and not a change that never happened.
        ASSERT_FLOAT_EQ(view->needWidth, 20);
        // The target is still in the list, so without this id FindNewTarget would simply choose it
        // again.
        t->info.id = -2;
        // Taken while the target still exists. It is compared only in the case without a local
        // player, where the target is not destroyed.
        qx::Transform* spot = t->transform();
        if (c.oldDestroyed) engine.DestroyImmediate(t->gameObject());
        follow->FindNewTarget(t);
        Steps(2);
        EXPECT_EQ(follow->state, c.state);
        EXPECT_FLOAT_EQ(follow->speed, c.speed);
        EXPECT_FLOAT_EQ(view->needWidth, c.width);
        if (c.toHero) {
            EXPECT_EQ(follow->target.get(), hero);
            EXPECT_TRUE(Near(follow->margin, {1.5f, 1.5f}));
        } else {
            EXPECT_EQ(follow->target.get(), spot);
            EXPECT_TRUE(Near(follow->margin, {0, 0}));
        }
        engine.DestroyImmediate(camGo);
    }
}

// The current target is held only when it is a camera target, its object is active and the keep
// flag is set. Each of the last three cases breaks one of these conditions.
TEST_F(CameraRig, KeepFlagHoldsAnActiveCameraTarget) {
    struct Case {
        const char* name;
        bool followCameraTarget, targetActive, keep;
        bool kept;
    };
    const Case cases[] = {
        {"active camera target", true, true, true, true},
        {"inactive camera target", true, false, true, false},
        {"flag clear", true, true, false, false},
        {"plain object", false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build({{"firstLaunch", false}});
        qx::Transform* hero = Body("hero", {0, 0, 0});
        qx::Transform* current =
            c.followCameraTarget ? Target("spot", {6, 2, 0}, {})->transform() : Body("other", {6, 2, 0});
        // Passing false makes the switch unconditional, so the case starts from a known target.
        follow->setTarget(current, false);
        // Done after the target is adopted, so the inactive case tests a target that went inactive
        // while being followed.
        current->gameObject()->SetActive(c.targetActive);
        follow->setTarget(hero, c.keep);
        EXPECT_EQ(follow->target.get(), c.kept ? current : hero);
        engine.DestroyImmediate(camGo);
    }
}
