#pragma once
#include <string>
#include <string_view>

#include "gameplay/LevelWinSaveInfo.h"

// The player's progress through the story chapters and the challenge levels, kept in the
// preferences store under fixed keys.
class SaveManager {
public:
    SaveManager() = delete;

    // The checkpoint the next story scene continues from; -1 none pending.
    static inline int check_point_ID_when_continue = -1;
    // Challenge levels counted by GetMaxHardLevel: 'cm0' through 'cm29'.
    static constexpr int MAX_HARD_LEVELS = 30;

    // Only upward.
    static void SaveStory(int level);
    static int GetStoryMaxLevel();
    static void SaveNowStoryStageAndCP(int now_level, int now_cp_id);
    // A stored chapter below 2 reads as 1. With save_in_static the checkpoint is also kept for the
    // chapter scene about to start.
    static void LoadNowStoryStageAndCP(int& now_level, int& now_cp_id, bool save_in_static);
    static void SaveNowStoryStuff(std::string_view level_name, std::string_view data_for_save);
    // The saved object states when they belong to level_name; otherwise both keys are reset and the
    // text is empty.
    static std::string LoadNowStoryStuff(std::string_view level_name);
    // Sets the win and each met task; nothing is ever cleared.
    static void SaveHardLevel(std::string_view level_name, bool c, bool d, bool t);
    static LevelWinSaveInfo GetLevelSaveInfo(std::string_view level_name, bool addCM);
    // Consecutive won challenge levels from 'cm0'.
    static int GetMaxHardLevel();
    // The highest chapter finished, "|", the challenge levels won in a row: '4|0'.
    static std::string GetInfoForSave();
};
