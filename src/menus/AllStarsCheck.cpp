/*
 * On waking, compares the story stars found with the number needed, reveals the switch button when
 * they suffice and applies the view stored under "story_star_show". Click flips that stored value
 * and applies it at once, so the choice outlasts the scene. Waking also tallies the stored
 * progress of the challenge levels and unlocks the achievements it has earned.
 */
#include "menus/AllStarsCheck.h"

#include <string>

#include "online/PlayGameServices.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"

QX_COMPONENT(AllStarsCheck) {
    r.field("enableOnStarsBtn", &AllStarsCheck::enableOnStarsBtn)
        .field("enableOnStars", &AllStarsCheck::enableOnStars)
        .field("disableOnStars", &AllStarsCheck::disableOnStars)
        .method("Click", &AllStarsCheck::Click);
}

void AllStarsCheck::Awake() {
    const int stars = PlayGameServices::StoryStars();
    qx::Log::Info("Story stars: " + std::to_string(stars));
    const bool earned = stars >= PlayGameServices::STORY_STARS_NEEDED;
    if (earned && enableOnStarsBtn) enableOnStarsBtn->SetActive(true);
    // Without the switch there is no way back from the stars view: it stays off.
    Show(earned && qx::PlayerPrefs::GetInt("story_star_show", 0) == 1);
    CheckChallengeAchievements();
}

void AllStarsCheck::Click() {
    // A missing key reads as 0, so the first tap turns the view on.
    const bool on = qx::PlayerPrefs::GetInt("story_star_show", 0) != 1;
    qx::PlayerPrefs::SetInt("story_star_show", on ? 1 : 0);
    Show(on);
}

void AllStarsCheck::Show(bool on) {
    flag = on;
    for (const auto& go : enableOnStars)
        if (go) go->SetActive(on);
    for (const auto& go : disableOnStars)
        if (go) go->SetActive(!on);
}

void AllStarsCheck::CheckChallengeAchievements() {
    int done = 0, all = 0;
    // The keys run from "cm0" to "cm15", with "_all" added for the second tally. 15 of the 16 are
    // enough, so one level may stay undone.
    for (int i = 0; i < CHALLENGE_LEVELS; ++i) {
        const std::string key = "cm" + std::to_string(i);
        if (qx::PlayerPrefs::GetInt(key, 0) == 1) ++done;
        if (qx::PlayerPrefs::GetInt(key + "_all", 0) == 1) ++all;
    }
    if (done >= CHALLENGE_NEEDED) PlayGameServices::Unlock(PlayGameServices::CHALLENGE_LEVELS);
    if (all >= CHALLENGE_NEEDED) PlayGameServices::Unlock(PlayGameServices::CHALLENGE_ALL_TASKS);
}
