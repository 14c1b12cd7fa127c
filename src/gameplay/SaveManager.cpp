#include "gameplay/SaveManager.h"

#include "foundation/MyConst.h"
#include "platform/PlayerPrefs.h"

using qx::PlayerPrefs;

namespace {
const std::string MAX_STORY = "Max_story_stage";
const std::string NOW_LEVEL = "now_story_level";
const std::string NOW_CP = "now_cp_id";
const std::string STUFF_LEVEL = "now_story_level_save_for_stuff";
const std::string STUFF_DATA = "now_story_level_stuff_data";

bool Flag(const std::string& key) {
    return PlayerPrefs::GetInt(key, 0) == 1;
}
} // namespace

void SaveManager::SaveStory(int level) {
    if (level > GetStoryMaxLevel()) PlayerPrefs::SetInt(MAX_STORY, level);
}

int SaveManager::GetStoryMaxLevel() {
    return PlayerPrefs::GetInt(MAX_STORY, 0);
}

void SaveManager::SaveNowStoryStageAndCP(int now_level, int now_cp_id) {
    PlayerPrefs::SetInt(NOW_LEVEL, now_level);
    PlayerPrefs::SetInt(NOW_CP, now_cp_id);
}

void SaveManager::LoadNowStoryStageAndCP(int& now_level, int& now_cp_id, bool save_in_static) {
    now_level = PlayerPrefs::GetInt(NOW_LEVEL, 1);
    if (now_level < 2) now_level = 1;
    now_cp_id = PlayerPrefs::GetInt(NOW_CP, 0);
    if (save_in_static) check_point_ID_when_continue = now_cp_id;
}

void SaveManager::SaveNowStoryStuff(std::string_view level_name, std::string_view data_for_save) {
    PlayerPrefs::SetString(STUFF_LEVEL, level_name);
    PlayerPrefs::SetString(STUFF_DATA, data_for_save);
}

std::string SaveManager::LoadNowStoryStuff(std::string_view level_name) {
    const std::string stored = PlayerPrefs::GetString(STUFF_LEVEL, "0");
    if (stored != "0" && stored == level_name) return PlayerPrefs::GetString(STUFF_DATA, "");
    SaveNowStoryStuff("0", "0");
    return {};
}

void SaveManager::SaveHardLevel(std::string_view level_name, bool c, bool d, bool t) {
    const std::string name(level_name);
    PlayerPrefs::SetInt(name, 1);
    if (c && d && t) PlayerPrefs::SetInt(name + "_all", 1);
    if (c) PlayerPrefs::SetInt(name + "_c", 1);
    if (d) PlayerPrefs::SetInt(name + "_d", 1);
    if (t) PlayerPrefs::SetInt(name + "_t", 1);
}

LevelWinSaveInfo SaveManager::GetLevelSaveInfo(std::string_view level_name, bool addCM) {
    LevelWinSaveInfo info;
    info.levelName = (addCM ? MyConst::CM : std::string()) + std::string(level_name);
    info.complite = Flag(info.levelName);
    info.all = Flag(info.levelName + "_all");
    info.c = Flag(info.levelName + "_c");
    info.d = Flag(info.levelName + "_d");
    info.t = Flag(info.levelName + "_t");
    return info;
}

int SaveManager::GetMaxHardLevel() {
    int n = 0;
    while (n < MAX_HARD_LEVELS && Flag(MyConst::CM + std::to_string(n)))
        ++n;
    return n;
}

std::string SaveManager::GetInfoForSave() {
    return std::to_string(GetStoryMaxLevel()) + "|" + std::to_string(GetMaxHardLevel());
}
