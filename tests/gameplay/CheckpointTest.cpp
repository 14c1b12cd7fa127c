/*
 * Loads small maps, moves the hero onto their checkpoints and checks what the level makes of it:
 * the stage, the lamps, the labels, the team's tokens, the win and the restart. In the
 * FourCheckpoints map, checkpoints 0 to 3 stand at x = 0, 10, 20 and 30, so a position names a
 * stage. Level and a restart build everything anew, so Gs() and Hero() are asked again each time
 * instead of being kept.
 */
#include <nlohmann/json.hpp>

#include "gameplay/LevelFixture.h"

TEST_F(LevelTest, HeroSpawnsAtCheckpointZeroWithItsLampTheOnlyOneLit) {
    GameScr& gs = Level(FourCheckpoints());
    ASSERT_EQ(gs.checkPointsList.size(), 4u);
    const qx::Vector3 at = Hero().GetPos();
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_NEAR(at.y, 0, 0.02); // the first step of falling
    EXPECT_EQ(Hero().getStage(), 0);
    EXPECT_EQ(Lamps(), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(gs.checkPointsList.back()->IsFinish());
    EXPECT_FALSE(gs.checkPointsList[2]->IsFinish());
    EXPECT_EQ(gs.GetTeamLive(), 1);
    EXPECT_EQ(gs.gameType, MyConst::MAP_TYPE_CASTOM);
}

TEST_F(LevelTest, OneWaySavingNeverMovesTheStageBackTwoWaySavingFollowsTheLastTouch) {
    struct Case {
        const char* header;
        std::vector<float> touches; // checkpoint x positions, in order
        int stage;
    };
    // The header's last number picks the saving: 0 is one-way, 1 and 2 are two-way. Touching 20
    // and then 10 leaves stage 2 with 0, but stage 1 with 2.
    const Case cases[] = {
        {"2;1;1;808080FF;15;;;;;1;0;", {20, 10}, 2},
        {"2;1;1;808080FF;15;;;;;1;0;", {10, 20}, 2},
        {"2;1;1;808080FF;15;;;;;1;2;", {20, 10}, 1},
        {"2;1;1;808080FF;15;;;;;1;1;", {20, 10, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        Level(FourCheckpoints(c.header));
        for (float x : c.touches)
            MoveHero(x, 0);
        EXPECT_EQ(Hero().getStage(), c.stage);
        std::vector<bool> lamps(4, false);
        lamps[static_cast<size_t>(c.stage)] = true;
        EXPECT_EQ(Lamps(), lamps);
        EXPECT_FALSE(Gs().isWin);
    }
}

TEST_F(LevelTest, OneWayCheckpointGivesTheSpentTokenBack) {
    Level(FourCheckpoints());
    Gs().SetTeamLive(0);
    MoveHero(10, 0);
    EXPECT_EQ(Gs().GetTeamLive(), 1);
    // Checkpoint 3 was not touched, so the new count reaches every label and not just the one at
    // the hero.
    EXPECT_EQ(Gs().checkPointsList[3]->tmp->text, "1");
}

TEST_F(LevelTest, TheLastCheckpointWinsAndBlocksTheHero) {
    Level(FourCheckpoints());
    MoveHero(10, 0);
    EXPECT_FALSE(Gs().isWin);
    // Goes from checkpoint 1 straight to 3: the win does not ask for checkpoint 2.
    MoveHero(30, 0);
    EXPECT_TRUE(Gs().isWin);
    EXPECT_TRUE(Hero().isWin);
    EXPECT_TRUE(Hero().hms->blocked);
    EXPECT_EQ(Gs().Summary()["won"], true);
}

TEST_F(LevelTest, ASingleCheckpointIsTheFinishAndALevelWithoutOneSpawnsNobody) {
    Level({kHeader, "2;1;0;0;1;1;;"});
    EXPECT_TRUE(Gs().checkPointsList.front()->IsFinish());
    // Differs from the map above only in its first field, so the object is no longer a checkpoint
    // and there is nowhere to spawn.
    Level({kHeader, "0;1;0;0;1;1;;"});
    EXPECT_TRUE(Gs().checkPointsList.empty());
    EXPECT_TRUE(Gs().playerList.empty());
}

TEST_F(LevelTest, LabelsShowTheDeathCountWhenTheHeaderAsksForIt) {
    Level(FourCheckpoints("2;1;1;808080FF;15;;;;;1;1;"));
    Gs().IDie();
    Gs().IDie();
    Gs().RefreshTextOnCPs();
    EXPECT_EQ(Gs().checkPointsList[1]->tmp->text, "2");
}

TEST_F(LevelTest, RestartReloadsTheLevelFromItsStart) {
    Level(FourCheckpoints());
    MoveHero(20, 0);
    Gs().IDie();
    // Becomes empty when its checkpoint is destroyed, which proves below that the level was
    // rebuilt and not merely reset.
    qx::Ref<CheckPointScr> oldCheckpoint = Gs().checkPointsList[1];
    Gs().goRestart();
    EXPECT_TRUE(GameScr::isRestart);
    // goRestart only asks for the reload; it happens within these frames, which also clear the
    // flag.
    engine.RunFrames(2);
    ASSERT_FALSE(oldCheckpoint);
    EXPECT_FALSE(GameScr::isRestart);
    EXPECT_EQ(Gs().GetDeathCount(), 0);
    EXPECT_EQ(Hero().getStage(), 0);
    EXPECT_FLOAT_EQ(Hero().GetPos().x, 0);
    EXPECT_EQ(Lamps(), (std::vector<bool>{true, false, false, false}));
}
