#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Text;
class Toggle;
} // namespace qx

// The developer panel: shows and sets story and challenge progress and the heroes' invincibility.
// It only acts in a developer run (QUORVEX_DEVELOPER=1); elsewhere it hides itself.
class TestMenuScr : public qx::Component {
public:
    static constexpr int PROGRESS_LEVELS = 60;
    static constexpr int OPEN_STORY_STAGE = 11;
    static inline int invincible = -1;  // -1 not set, 0 off, 1 on; read when a level starts

    qx::Ref<qx::Text> maxLevelStory, maxHardLevel;
    qx::Ref<qx::Toggle> invToggle;

    void Awake() override;
    void Start() override;
    void Update() override;
    void ToggleInv(bool on);
    void SetMaxLevelStory(const std::string& typed);
    void SetMaxLevelHard(const std::string& typed);
    void CLick();
    void LoginResult(const std::string& text);
    // Sends the player's current full look code to the web service.
    void TestUpdateMap();
    void TestUpdateSkin() {}

    // Every challenge level 0 to 59 marked won (or not) with no tasks, and the story open to
    // chapter 11 (or closed).
    static void OpenAllLevels(bool open);

private:
    bool allowed = false;
};
