/*
 * Checks how story progress and challenge wins are written to the preferences and read back, and
 * how a level's result is packed into text. SaveManager keeps its data under plain string keys, so
 * the tests set or read those keys directly to see both sides. The text form is name, complite,
 * all, c, d, t, each followed by a semicolon.
 */
#include <gtest/gtest.h>

#include "gameplay/LevelWinSaveInfo.h"
#include "gameplay/SaveManager.h"
#include "platform/PlayerPrefs.h"
#include "support/TempDataFolder.h"

using qx::PlayerPrefs;

class ProgressTest : public ::testing::Test {
protected:
    // The checkpoint id is static and would otherwise carry over into the next test.
    ~ProgressTest() override { SaveManager::check_point_ID_when_continue = -1; }
    TempDataFolder data;
};

TEST_F(ProgressTest, StoryProgressKeys) {
    EXPECT_EQ(SaveManager::GetStoryMaxLevel(), 0);
    SaveManager::SaveStory(5);
    SaveManager::SaveStory(3);
    EXPECT_EQ(PlayerPrefs::GetInt("Max_story_stage"), 5);

    int level = -1, cp = -1;
    SaveManager::LoadNowStoryStageAndCP(level, cp, false);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(cp, 0);
    // A stored level of 0 is read back as 1, while the preference itself keeps the 0.
    for (auto [stored, read] : {std::pair{0, 1}, {1, 1}, {7, 7}}) {
        SaveManager::SaveNowStoryStageAndCP(stored, 4);
        SaveManager::LoadNowStoryStageAndCP(level, cp, false);
        EXPECT_EQ(level, read) << stored;
        EXPECT_EQ(PlayerPrefs::GetInt("now_story_level"), stored);
        EXPECT_EQ(PlayerPrefs::GetInt("now_cp_id"), 4);
    }
    // Loading with false leaves the id alone; only the load with true copies the stored checkpoint
    // 4 into it.
    EXPECT_EQ(SaveManager::check_point_ID_when_continue, -1);
    SaveManager::LoadNowStoryStageAndCP(level, cp, true);
    EXPECT_EQ(SaveManager::check_point_ID_when_continue, 4);

    SaveManager::SaveNowStoryStuff("story3", "1011");
    EXPECT_EQ(SaveManager::LoadNowStoryStuff("story3"), "1011");
    EXPECT_EQ(SaveManager::LoadNowStoryStuff("story4"), "");
    EXPECT_EQ(PlayerPrefs::GetString("now_story_level_save_for_stuff"), "0");
    EXPECT_EQ(PlayerPrefs::GetString("now_story_level_stuff_data"), "0");
    // Both keys now hold "0", so this name does match the stored one, and still nothing may be
    // returned.
    EXPECT_EQ(SaveManager::LoadNowStoryStuff("0"), "");
}

TEST_F(ProgressTest, ChallengeWinsOnlyEverSetTheirFlags) {
    SaveManager::SaveHardLevel("cm3", true, false, true);
    SaveManager::SaveHardLevel("cm3", false, false, false);
    // The second save passed only false and cleared nothing. cm3_all stays 0 because d was never
    // won.
    for (auto [key, value] : {std::pair{"cm3", 1}, {"cm3_c", 1}, {"cm3_t", 1}, {"cm3_d", 0}, {"cm3_all", 0}})
        EXPECT_EQ(PlayerPrefs::GetInt(key), value) << key;
    const LevelWinSaveInfo viaNumber = SaveManager::GetLevelSaveInfo("3", true);
    const LevelWinSaveInfo viaName = SaveManager::GetLevelSaveInfo("cm3", false);
    EXPECT_EQ(viaNumber.GetStringInfo(), "cm3;1;0;1;0;1;");
    EXPECT_EQ(viaName.GetStringInfo(), viaNumber.GetStringInfo());
    SaveManager::SaveHardLevel("cm4", true, true, true);
    EXPECT_TRUE(SaveManager::GetLevelSaveInfo("cm4", false).all);
    // A flag counts only when it is exactly 1.
    PlayerPrefs::SetInt("cm5_c", 2);
    EXPECT_FALSE(SaveManager::GetLevelSaveInfo("cm5", false).c);
}

// Counting starts at cm0, so cm1 alone gives 0. With cm0 to cm34 won the result stops at 30, and
// clearing cm2 leaves cm0 and cm1, which is 2.
TEST_F(ProgressTest, MaxHardLevelCountsWinsInARowFromTheFirstUpToThirty) {
    PlayerPrefs::SetInt("cm1", 1);
    EXPECT_EQ(SaveManager::GetMaxHardLevel(), 0);
    for (int i = 0; i < 35; ++i)
        PlayerPrefs::SetInt("cm" + std::to_string(i), 1);
    EXPECT_EQ(SaveManager::GetMaxHardLevel(), 30);
    PlayerPrefs::SetInt("cm2", 0);
    EXPECT_EQ(SaveManager::GetMaxHardLevel(), 2);
    SaveManager::SaveStory(4);
    EXPECT_EQ(SaveManager::GetInfoForSave(), "4|2");
}

TEST(LevelWinSaveInfo, TextFormRoundTrips) {
    LevelWinSaveInfo a;
    a.levelName = "cm7";
    a.complite = a.c = a.t = true;
    LevelWinSaveInfo b;
    b.SetStringInfo(a.GetStringInfo());
    EXPECT_EQ(b.GetStringInfo(), "cm7;1;0;1;0;1;");
    // Text after the last separator is ignored; anything but "0" is true.
    LevelWinSaveInfo c;
    c.SetStringInfo("cm2;yes;0;0;1;0;trailing");
    EXPECT_EQ(c.GetStringInfo(), "cm2;1;0;0;1;0;");
}
