#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "online/PlayGameServicesProvider.h"
#include "platform/Component.h"
#include "platform/Ref.h"

// The single door to the games service: sign-in at start, achievements, the achievements screen and
// the local player for the games-service registration. Its object outlives scene loads; a second
// one (the menu scene loaded again) removes itself.
class PlayGameServices : public qx::Component {
public:
    // The seven achievements, by what unlocks them.
    enum Achievement {
        FOREIGN_FLOOR,       // played someone else's floor
        STORY_STARS,         // 20 story stars
        STORY_CHAPTER_21,    // reached chapter 21
        TOP_LIST_LEADER,     // first on the top list
        CHALLENGE_LEVELS,    // more than 14 challenge levels finished
        CHALLENGE_ALL_TASKS, // more than 14 with all three tasks
        TEST_NICKNAME,       // the hidden test nickname
        ACHIEVEMENT_COUNT
    };
    static constexpr int STORY_STARS_NEEDED = 20;
    static constexpr int STORY_CHAPTERS_COUNTED = 30;

    static inline qx::Ref<PlayGameServices> instance;
    bool isActive = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void TryConnect();
    void UnlockAchievements(const std::string& achievements_id);
    void ShowAchievements();
    GamesServiceUser GetUser() const;

    // Another provider in place of the local one (before the first TryConnect).
    void SetProvider(std::unique_ptr<GamesServiceProvider> p);
    GamesServiceProvider* Provider() const { return provider.get(); }

    // The configured identifier of an achievement (content "achievements.json"); empty when unset.
    static std::string AchievementId(Achievement a);
    // Unlocks through the instance; nothing when there is none.
    static void Unlock(Achievement a);
    // The stored story stars of chapters 0 to 29; twenty or more unlock their achievement.
    static int StoryStars();
    static void CheckStoryStars();

private:
    std::unique_ptr<GamesServiceProvider> provider;
};

// Unlocks one achievement when its scene starts: id 0 is playing someone else's floor.
class AchievementsOnAwake : public qx::Component {
public:
    int id = -1;
    void Start() override;
};
