/*
 * Lets a developer rewrite saved progress from typed numbers and clicks. Awake decides once
 * whether the panel may act, and the handlers that change something check that answer before they
 * touch anything. Progress lives in PlayerPrefs, with one key per level (MyConst::CM plus its
 * number) and four task keys beside it. Update reads the saved values back every frame, so the
 * labels follow a change without being told.
 */
#include "menus/TestMenuScr.h"

#include <charconv>
#include <optional>

#include "foundation/DeveloperCheats.h"
#include "foundation/MyConst.h"
#include "gameplay/SaveManager.h"
#include "menus/HeroSkinAndBodyColor.h"
#include "online/DBManager.h"
#include "online/PlayerAccount.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

QX_COMPONENT(TestMenuScr) {
    r.field("maxLevelStory", &TestMenuScr::maxLevelStory)
        .field("maxHardLevel", &TestMenuScr::maxHardLevel)
        .field("invToggle", &TestMenuScr::invToggle)
        .method("ToggleInv", &TestMenuScr::ToggleInv)
        .method("SetMaxLevelStory", &TestMenuScr::SetMaxLevelStory)
        .method("SetMaxLevelHard", &TestMenuScr::SetMaxLevelHard)
        .method("CLick", &TestMenuScr::CLick)
        .method("LoginResult", &TestMenuScr::LoginResult)
        .method("TestUpdateMap", &TestMenuScr::TestUpdateMap)
        .method("TestUpdateSkin", &TestMenuScr::TestUpdateSkin);
}

namespace {

// The whole text has to be one int: "12" gives 12, while "", " 12", "12a" and a number too large
// for int give nothing. from_chars stops at the first character it can't use, so comparing p with
// end is what rejects a tail.
std::optional<int> Typed(const std::string& s) {
    int v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc() || p != end) {
        qx::Log::Warning("Not a number: \"" + s.substr(0, 20) + "\"");
        return std::nullopt;
    }
    return v;
}

void ClearTasks(const std::string& level) {
    for (const char* t : {"_c", "_d", "_t", "_all"}) qx::PlayerPrefs::SetInt(level + t, 0);
}

} // namespace

void TestMenuScr::Awake() {
    // Quietly: a normal run never shows the panel at all.
    allowed = DeveloperCheats::Allowed();
    if (!allowed) gameObject()->SetActive(false);
}

void TestMenuScr::Start() {
    // Set without notifying, so that showing the state is not taken for a click. Both -1 and 0
    // show as off.
    if (invToggle) invToggle->SetIsOnWithoutNotify(invincible == 1);
}

void TestMenuScr::Update() {
    if (maxLevelStory) maxLevelStory->text = std::to_string(qx::PlayerPrefs::GetInt("Max_story_stage", 0));
    if (maxHardLevel) maxHardLevel->text = std::to_string(SaveManager::GetMaxHardLevel());
}

void TestMenuScr::ToggleInv(bool on) {
    if (allowed) invincible = on ? 1 : 0;
}

void TestMenuScr::SetMaxLevelStory(const std::string& typed) {
    if (!allowed) return;
    if (auto v = Typed(typed)) qx::PlayerPrefs::SetInt("Max_story_stage", *v);
}

void TestMenuScr::SetMaxLevelHard(const std::string& typed) {
    if (!allowed) return;
    auto v = Typed(typed);
    if (!v) return;
    // Typing 3 marks levels 0, 1 and 2 won and resets 3 to 59. Zero or less resets them all, and
    // 60 or more marks them all. Tasks are cleared in either case.
    for (int i = 0; i < PROGRESS_LEVELS; ++i) {
        const std::string level = MyConst::CM + std::to_string(i);
        qx::PlayerPrefs::SetInt(level, i < *v ? 1 : 0);
        ClearTasks(level);
    }
}

void TestMenuScr::CLick() {
    if (!allowed) return;
    qx::PlayerPrefs::SetInt("now_story_level", 0);
    qx::PlayerPrefs::SetInt("now_cp_id", 0);
    OpenAllLevels(false);
    qx::Engine* engine = gameObject()->engine();
    // Loading the active scene again makes it start from the progress just reset.
    engine->LoadScene(engine->ActiveSceneIndex());
}

// Static and without a check of `allowed`, so that check is up to the caller, as in CLick.
void TestMenuScr::OpenAllLevels(bool open) {
    for (int i = 0; i < PROGRESS_LEVELS; ++i) {
        const std::string level = MyConst::CM + std::to_string(i);
        qx::PlayerPrefs::SetInt(level, open ? 1 : 0);
        ClearTasks(level);
    }
    qx::PlayerPrefs::SetInt("Max_story_stage", open ? OPEN_STORY_STAGE : 0);
}

void TestMenuScr::TestUpdateMap() {
    if (allowed && DBManager::instance) DBManager::instance->Post_UpdateSkin(HeroSkinAndBodyColor::GetCodePP());
}

void TestMenuScr::LoginResult(const std::string& text) {
    qx::Log::Info(text);
    if (PlayerAccount::owner) qx::Log::Info(PlayerAccount::owner->About());
}
