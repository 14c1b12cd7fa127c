#pragma once
#include <string>
#include <vector>

// One achievement as the achievements screen shows it.
struct AchievementInfo {
    std::string key;
    std::string id;     // the configured identifier
    std::string title;  // localisation keys
    std::string text;
    bool unlocked = false;
    std::string when;  // time of unlocking, when unlocked
};

// The seven achievements of content "achievements.json", in their fixed order. An entry missing
// from the file, or a file that cannot be read, gives an entry with an empty identifier (and one
// log line): it can never be unlocked.
const std::vector<AchievementInfo>& AchievementCatalogue();
