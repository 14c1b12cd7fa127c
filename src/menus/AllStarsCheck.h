#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

// The story-stars switch of the menu, shown once twenty story stars are found, and the check of the
// two challenge-level achievements.
class AllStarsCheck : public qx::Component {
public:
    static constexpr int CHALLENGE_LEVELS = 16;
    static constexpr int CHALLENGE_NEEDED = 15;  // more than 14

    qx::Ref<qx::GameObject> enableOnStarsBtn;
    std::vector<qx::Ref<qx::GameObject>> enableOnStars, disableOnStars;
    bool flag = false;

    void Awake() override;
    void Click();
    // Unlocks the challenge achievements the stored progress has earned.
    static void CheckChallengeAchievements();

private:
    void Show(bool on);
};
