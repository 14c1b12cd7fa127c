/*
 * Builds the achievement list once and shares it. Load first makes an entry with default texts for
 * every known key, then overlays what achievements.json supplies, so a missing or broken file
 * still yields a full-length list, though with empty identifiers.
 */
#include "online/PlayGameServicesCatalogue.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "online/PlayGameServices.h"
#include "platform/Log.h"
#include "platform/Storage.h"

namespace {

// The order must follow the Achievement enum, because AchievementId uses the enum value as an
// index into the list built from these keys.
const char* const KEYS[PlayGameServices::ACHIEVEMENT_COUNT] = {
    "foreign_floor", "story_stars", "story_chapter_21", "top_list_leader",
    "challenge_levels", "challenge_all_tasks", "test_nickname"};

std::vector<AchievementInfo> Load() {
    std::vector<AchievementInfo> out;
    for (const char* key : KEYS) {
        AchievementInfo a;
        a.key = key;
        // For "story_stars" the defaults are "ach_story_stars" and "ach_story_stars_text".
        a.title = std::string("ach_") + key;
        a.text = a.title + "_text";
        out.push_back(std::move(a));
    }
    const auto text = qx::Content::ReadText("achievements.json");
    if (!text) {
        qx::Log::Error("achievements.json is missing: no achievement can be unlocked");
        return out;
    }
    try {
        const auto j = nlohmann::json::parse(*text);
        for (const auto& entry : j.at("achievements")) {
            const std::string key = entry.at("key").get<std::string>();
            // Entries are matched by key, so their order in the file does not matter; if a key is
            // repeated, the later entry wins.
            auto it = std::find_if(out.begin(), out.end(), [&](const AchievementInfo& a) { return a.key == key; });
            if (it == out.end()) {
                qx::Log::Error("achievements.json: unknown achievement \"" + key + "\"");
                continue;
            }
            it->id = entry.value("id", "");
            it->title = entry.value("title", it->title);
            it->text = entry.value("text", it->text);
        }
    } catch (const std::exception& e) {
        // An error stops the reading, but entries already filled in keep their values.
        qx::Log::Error(std::string("achievements.json: ") + e.what());
    }
    for (const auto& a : out)
        if (a.id.empty()) qx::Log::Error("achievements.json: no identifier for \"" + a.key + "\"");
    return out;
}

} // namespace

const std::vector<AchievementInfo>& AchievementCatalogue() {
    // Loaded on the first call; later changes to the file are not seen until the app restarts.
    static const std::vector<AchievementInfo> catalogue = Load();
    return catalogue;
}
