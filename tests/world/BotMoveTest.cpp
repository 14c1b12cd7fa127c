/*
 * Checks how a bot turns signals, impulses, kills and moving ground into velocity and state. Most
 * cases put a bot on a floor, let it settle, give one order and then read BotMove's fields and the
 * rigidbody. Some effects are there at once and others only after a physics step, so the number of
 * Steps between an order and its check is part of what is tested. Rules with many cases are kept
 * as tables of rows, and each row works on a fresh bot.
 */
#include <cmath>

#include "BotRig.h"
#include "foundation/MyConst.h"
#include "platform/Registry.h"
#include "world/MoveGO.h"
#include "world/TransformDeltaScr.h"

// Registers the method under its name, which is how the dash and the hook reach it without knowing
// the tile's type.
QX_COMPONENT(BotTestTile) {
    r.method("callDestroy", &BotTestTile::callDestroy);
}

void BotTestTile::callDestroy() {
    // Hiding the tile instead of destroying it keeps the component alive, so the count can still
    // be read after the tile has broken.
    ++breaks;
    gameObject()->SetActive(false);
}

namespace {
constexpr float kStep = 1.f / 60.f;
} // namespace

TEST_F(BotRig, EachSignalDrivesTheBodyAsTheTableSaysWithinTheMovesItHas) {
    struct Row {
        int signal;
        // The moves the bot owns: x is left, y is right, z is jump, and 0 takes one away. Signal 4
        // with {0, 1, 1} asks for left and jump, and the bot only jumps.
        qx::Vector3 moves;
        // arrowX = 1 is a press to the left and gives speed -5; arrowY = 1 is a press to the right
        // and gives +5.
        float arrowX, arrowY, nowSpeed;
        bool right, jumps;
    };
    const Row rows[] = {
        {0, {1, 1, 1}, 1, 0, -5, false, false}, {1, {1, 1, 1}, 0, 1, 5, true, false},
        {2, {1, 1, 1}, 0, 0, 0, true, true},    {3, {1, 1, 1}, 0, 0, 0, true, false},
        {4, {1, 1, 1}, 1, 0, -5, false, true},  {5, {1, 1, 1}, 0, 1, 5, true, true},
        {9, {1, 1, 1}, 0, 0, 0, false, false},  {10, {1, 1, 1}, 0, 0, 0, true, false},
        {11, {1, 1, 1}, 0, 0, 0, true, false},  {-1, {1, 1, 1}, 0, 0, 0, true, false},
        {0, {0, 1, 1}, 0, 0, 0, true, false},   {4, {0, 1, 1}, 0, 0, 0, true, true},
        {1, {1, 0, 1}, 0, 0, 0, true, false},   {2, {1, 1, 0}, 0, 0, 0, true, false},
    };
    // One bot every 4 units along one floor. A runner from an earlier row covers only 20 / 60 * 5
    // = 1.67 units while the next bot settles, so it does not catch up with the new one.
    Floor(-5, 5 + 4 * std::size(rows));
    float x = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "signal " << row.signal << " moves " << row.moves.x << row.moves.y
                                        << row.moves.z);
        BotMove* bm = Bot(x, 0);
        x += 4;
        ASSERT_TRUE(Grounded(bm));
        BotType* root = Root(bm);
        root->SetLifeTime(10);
        // Lowered from 10 so that the renewal shows; even signals that move nothing, such as 11
        // and -1, must bring it back to 10.
        root->timer = 1;
        bm->SetMoveYouHave(row.moves);
        // Signals 9 and 10 only turn the bot, left and right. It is first turned the other way, or
        // the turn could not be seen.
        if (row.signal == 9) bm->TurnToRight(true);
        if (row.signal == 10) bm->TurnToRight(false);
        bm->TakeSignal(row.signal, 0);
        EXPECT_FLOAT_EQ(root->timer, 10) << "every signal renews the life time";
        EXPECT_FLOAT_EQ(bm->arrowPress.x, row.arrowX);
        EXPECT_FLOAT_EQ(bm->arrowPress.y, row.arrowY);
        EXPECT_FLOAT_EQ(bm->nowSpeed, row.nowSpeed);
        EXPECT_FLOAT_EQ(Vel(bm).x, row.nowSpeed);
        EXPECT_EQ(bm->isRight, row.right);
        // Exact equality works because no step has run since the signal, so gravity has taken
        // nothing off the jump speed.
        EXPECT_EQ(Vel(bm).y == bm->jumpPower, row.jumps);
        // The sprites show the facing.
        EXPECT_EQ(bm->botGOwithSprites->localScale().x > 0, row.right);
    }
}

TEST_F(BotRig, ARunningBotCoversItsSpeedAndAJumpLeavesTheGround) {
    Floor(-5, 40);
    BotMove* bm = Bot(0, 0);
    const float y0 = Pos(bm).y;
    bm->TakeSignal(1, 0);
    // Lets the run reach its steady speed; after that each step must cover 5 / 60 = 0.083 units.
    Steps(2);
    float x = Pos(bm).x;
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        EXPECT_NEAR(Pos(bm).x - x, 5 * kStep, 1e-3);
        x = Pos(bm).x;
    }
    EXPECT_NEAR(Pos(bm).y, y0, 1e-2);
    bm->TakeSignal(2, 0);
    Steps(10);
    EXPECT_FALSE(Grounded(bm));
    EXPECT_GT(Pos(bm).y, y0 + 1);
    bm->TakeSignal(2, 0); // no jump in the air
    // An accepted jump would set the vertical velocity to jumpPower again; a lower value shows the
    // signal was ignored.
    EXPECT_LT(Vel(bm).y, bm->jumpPower);
    Steps(90);
    EXPECT_TRUE(Grounded(bm));
    EXPECT_NEAR(Pos(bm).y, y0, 1e-2);
}

TEST_F(BotRig, AReleaseOnIceStopsTheBotForOneStepThenItSetsOffAgain) {
    Floor(-5, 20, 0, "Ice");
    BotMove* bm = Bot(0, 0);
    ASSERT_TRUE(Grounded(bm));
    EXPECT_FLOAT_EQ(bm->friction, 0);
    bm->TakeSignal(1, 0);
    Steps(10);
    EXPECT_NEAR(Vel(bm).x, 5, 1e-4);
    bm->TakeSignal(3, 0);
    EXPECT_FLOAT_EQ(bm->nowSpeed, 0);
    EXPECT_NEAR(Vel(bm).x, 5, 1e-4) << "on ice a release leaves the velocity alone";
    // The release clears nowSpeed but not the velocity, which drops to 0 in the next step. In the
    // step after that the bot runs at 5 again, with nowSpeed equal to wantXspeed.
    Steps(1);
    EXPECT_NEAR(Vel(bm).x, 0, 1e-4);
    Steps(1);
    EXPECT_NEAR(Vel(bm).x, 5, 1e-4);
    EXPECT_FLOAT_EQ(bm->nowSpeed, bm->wantXspeed);

    // Off the ice the bot stops on a release at once.
    Floor(20, 60);
    // The ice ends at x = 20, about four seconds away at speed 5. The limit of 900 steps ends the
    // loop if the friction never changes.
    for (int i = 0; i < 900 && bm->friction == 0; ++i) Steps(1);
    ASSERT_FLOAT_EQ(bm->friction, 1);
    bm->TakeSignal(3, 0);
    EXPECT_FLOAT_EQ(Vel(bm).x, 0);
    // Two steps, because on ice the second step is the one that set the bot running again.
    Steps(2);
    EXPECT_NEAR(Vel(bm).x, 0, 1e-4);
}

TEST_F(BotRig, KillComparesTheKillTypeWithTheDefence) {
    struct Row {
        int defence, killType;
        bool dies;
    };
    // The bot dies when the kill type is greater than its defence, so equal values leave it alive.
    // The row with -1 is the exception: it kills although -1 is below the defence.
    const Row rows[] = {{1, 1, false}, {1, 0, false}, {1, 2, true}, {1, 100, true},
                        {1, -1, true}, {200, 100, false}, {200, 999, true}};
    Floor(-5, 40);
    float x = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "defence " << row.defence << " kill " << row.killType);
        BotMove* bm = Bot(x, 0, "bots/bot", false);
        x += 3;
        bm->defence = row.defence;
        IBody* body = bm;
        body->Kill(row.killType);
        EXPECT_EQ(bm->isDead, row.dies);
        EXPECT_EQ(bm->gameObject()->activeSelf(), !row.dies);
    }
}

TEST_F(BotRig, AnImpulseIsAppliedOnceAndFades) {
    Floor(-5, 40);
    BotMove* bm = Bot(0, 0);
    IBody* body = bm;
    body->AddSpeed({3, 0}, 0.5f);
    Steps(1);
    // The fade is taken off once per step: 3, then 2.5, then 2.0, reaching 0 after six steps.
    // Counted twice, the impulse would show here as a velocity near 5.
    EXPECT_NEAR(Vel(bm).x, 2.5f, 1e-4) << "the impulse counts once in the horizontal velocity";
    Steps(1);
    EXPECT_NEAR(Vel(bm).x, 2.f, 1e-4);
    Steps(10);
    EXPECT_NEAR(Vel(bm).x, 0.f, 1e-4);
    EXPECT_FLOAT_EQ(bm->addingSpeed.sqrMagnitude(), 0);
    body->AddSpeed({0, 9}, 0.2f);
    // A vertical impulse is in the velocity at once, with no step in between.
    EXPECT_FLOAT_EQ(Vel(bm).y, 9);
}

TEST_F(BotRig, ADashRunsAheadBreakingDestroyableTilesAndIgnoresThePlatform) {
    Floor(-5, 40);
    BotMove* bm = Bot(0, 0);
    std::vector<BotTestTile*> row;
    // The three tiles touch each other and fill x from 1 to 4, so the dash must break one after
    // another without being stopped.
    for (int i = 0; i < 3; ++i) {
        qx::GameObject* t = Tile(1.5f + i, 0.5f);
        t->tag = "destroyable";
        row.push_back(t->AddComponent<BotTestTile>());
    }
    qx::GameObject* wall = Tile(9, 0.5f);
    bm->Dash();
    EXPECT_TRUE(bm->isDash && bm->blocked);
    EXPECT_FLOAT_EQ(bm->GetRb()->gravityScale(), 0);
    int steps = 0;
    // The limit of 30 steps ends the loop if the dash never does. The velocity is checked only
    // while isDash still holds, since the step that ends the dash may already have changed it.
    while (bm->isDash && steps < 30) {
        Steps(1);
        ++steps;
        if (bm->isDash) {
            EXPECT_NEAR(Vel(bm).x, MyConst::DASH_SPEED, 1e-3);
        }
    }
    EXPECT_NEAR(steps * kStep, MyConst::DASH_TIME, 2 * kStep);
    for (BotTestTile* t : row) EXPECT_EQ(t->breaks, 1);
    EXPECT_TRUE(wall->activeSelf()) << "a plain tile is not broken";
    EXPECT_FLOAT_EQ(bm->GetRb()->gravityScale(), 1);

    // Facing left the dash goes left.
    bm->TurnToRight(false);
    bm->Dash();
    EXPECT_FLOAT_EQ(bm->dashSpd, -MyConst::DASH_SPEED);
}

TEST_F(BotRig, ABotRidesAPlatformButNotWhileDashingNorInTheStepAfterARestart) {
    // Centre at -0.25 and height 0.5 put the top at y = 0, level with the feet of the bot made
    // below.
    qx::GameObject* plat = Tile(10, -0.25f, 6, 0.5f);
    auto* mover = plat->AddComponent<MoveGO>();
    mover->posQueue = std::vector<qx::Vector3>{{10, -0.25f, 0}, {40, -0.25f, 0}};
    mover->mode = 0;
    mover->speed = 1;
    BotMove* bm = Bot(9, 0);
    ASSERT_TRUE(Grounded(bm));
    ASSERT_NE(bm->tds, nullptr);
    float x = Pos(bm).x;
    Steps(1);
    EXPECT_NEAR(Pos(bm).x - x, 1 * kStep, 1e-4) << "carried";

    bm->Dash();
    x = Pos(bm).x;
    Steps(1);
    // Carrying would add 1 / 60 = 0.017 to the step, well above the tolerance of 0.001, so it
    // could not go unnoticed.
    EXPECT_NEAR(Pos(bm).x - x, MyConst::DASH_SPEED * kStep, 1e-3) << "nothing added while dashing";
    Steps(20);

    bm->Refresh();
    // oneSkip lasts for one step: the restarted bot stays where it was put, the flag clears
    // itself, and from the next step the platform carries it again.
    EXPECT_TRUE(bm->oneSkip);
    x = Pos(bm).x;
    Steps(1);
    EXPECT_NEAR(Pos(bm).x - x, 0, 1e-4) << "the first displacement after a restart is skipped";
    EXPECT_FALSE(bm->oneSkip);
    x = Pos(bm).x;
    Steps(1);
    EXPECT_NEAR(Pos(bm).x - x, 1 * kStep, 1e-4);
}

TEST_F(BotRig, APickupGivesOrTakesThePowerOnlyForPowersZeroAndOne) {
    struct Row {
        int type, argument, start, after;
    };
    // For type 0 the arguments 0 and 1 are stored as they are, 0 taking the power and 1 giving it.
    // Other arguments and type 1 leave the old value, which is why argument 3 is tried from both 1
    // and -1.
    const Row rows[] = {{0, 0, 1, 0}, {0, 1, -1, 1}, {0, 3, 1, 1}, {0, 3, -1, -1}, {1, 0, 1, 1}, {0, -1, 1, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.type << "," << row.argument);
        BotMove* bm = Bot(0, 0, "bots/bot", false);
        bm->iHavePower = row.start;
        IMindInteraction* mind = bm;
        mind->Interaction(row.type, row.argument);
        EXPECT_EQ(bm->iHavePower, row.after);
        // Destroys the root, not just the body, since the next row makes its bot at the same
        // place.
        engine.Destroy(bm->transform()->parent()->gameObject());
    }
}

TEST_F(BotRig, ADelayedPressWaitsItsTime) {
    Floor(-5, 40);
    BotMove* bm = Bot(0, 0);
    bm->ArrowPress({0, 1, 0}, 0.5f);
    // 0.5 s is 30 steps: after 20 the press is still waiting, after 35 it has taken effect. The
    // press without a delay below works at once, before any step.
    Steps(20);
    EXPECT_FLOAT_EQ(bm->nowSpeed, 0);
    Steps(15);
    EXPECT_FLOAT_EQ(bm->nowSpeed, 5);
    bm->ArrowPress({0, 0, 0});
    EXPECT_FLOAT_EQ(bm->nowSpeed, 0);
}
