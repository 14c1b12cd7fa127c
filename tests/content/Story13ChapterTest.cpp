// Chapter 13, "story13": the machine boss's arena and the chase after it. It plays cleanly with its
// lines translated, and its recording beats the machine hit by hit without a death and wins the
// chapter, which moves the saved place on to the next one.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "app/Headless.h"
#include "foundation/LocTextScr.h"
#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/render/TextMesh.h"
#include "story/Story13Boss.h"
#include "story/Story13Chase.h"
#include "story/StoryScr.h"
#include "support/TempDataFolder.h"
#include "support/TestsDir.h"

using StoryOnly::Story13Boss;

namespace {
const char* const kScene = "story13";

nlohmann::json Play(qx::Engine& engine, bool withRecording, int steps) {
    HeadlessOptions options;
    options.scene = kScene;
    if (withRecording)
        options.input = (qx::test::TestsDir() / "content" / "inputs" / "story" / "story13-win.txt").string();
    options.steps = steps;
    options.saveProgress = true;
    return RunHeadless(engine, options);
}

Story13Boss* Boss(qx::Engine& engine) {
    return engine.FindObjectOfType<Story13Boss>(true);
}
} // namespace

TEST(Story13Chapter, PlaysCleanlyFor600StepsWithTheMachineWaitingAndItsLinesTranslated) {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    Play(engine, false, 600);
    for (const auto& line : log.Lines())
        EXPECT_LT(line.level, qx::LogLevel::Warning) << line.text;
    ASSERT_TRUE(StoryScr::instance && GameScr::instance);
    EXPECT_EQ(StoryScr::instance->level, 14);
    EXPECT_EQ(GameScr::gameType, MyConst::MAP_TYPE_STORY);
    EXPECT_EQ(GameScr::instance->levelName, kScene);
    EXPECT_EQ(GameScr::instance->getCPS().size(), 3u);
    Story13Boss* boss = Boss(engine);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->HP, 3);
    EXPECT_EQ(boss->state, 0) << "nothing attacks before the hero reaches the arena";
    // Every line the chapter shows is in both languages' tables (a sign is translated when shown).
    int lines = 0;
    for (const char* lang : {"en", "ru"}) {
        ASSERT_TRUE(qx::Localization::SetLanguage(lang));
        for (LocTextScr* loc : engine.FindObjectsOfType<LocTextScr>(true)) {
            const std::string key = !loc->key.empty() ? loc->key
                                    : loc->GetComponent<qx::TextMesh>()
                                        ? loc->GetComponent<qx::TextMesh>()->text
                                        : "";
            if (key.rfind("story13_", 0) != 0) continue;
            ++lines;
            EXPECT_TRUE(qx::Localization::HasKey(key)) << lang << ": " << key;
            EXPECT_NE(qx::Localization::GetText(key), key) << lang << ": " << key;
        }
    }
    qx::Localization::SetLanguage("en");
    EXPECT_GE(lines, 2 * 6);
}

TEST(Story13Chapter, TheRecordingBeatsTheMachineHitByHitAndWinsTheChapter) {
    struct Moment {
        int steps;
        int hp;
        bool beaten; // the second phase: the defeat shown, the chase on
    };
    // Hits come on the machine's dives onto the spikes; the spell after the second is dodged.
    const Moment moments[] = {{1400, 3, false}, {1600, 2, false}, {2700, 1, false}, {3800, 0, true}};
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.steps);
        TempDataFolder data;
        qx::Engine engine;
        const nlohmann::json summary = Play(engine, true, m.steps);
        EXPECT_EQ(summary["level"]["deaths"], 0);
        Story13Boss* boss = Boss(engine);
        ASSERT_TRUE(boss);
        EXPECT_EQ(boss->HP, m.hp);
        EXPECT_EQ(boss->state >= 3, m.beaten);
        auto* wall = engine.FindObjectOfType<StoryOnly::Story13KillWall>(true);
        ASSERT_TRUE(wall);
        EXPECT_EQ(wall->gameObject()->activeSelf(), m.beaten) << "the chase starts with the defeat";
    }
    TempDataFolder data;
    qx::Engine engine;
    const nlohmann::json summary = Play(engine, true, 5400);
    EXPECT_NE(summary["scene"], kScene) << "the chapter was left for the next";
    EXPECT_EQ(qx::PlayerPrefs::GetInt("Max_story_stage", 0), 14);
    EXPECT_EQ(qx::PlayerPrefs::GetInt("now_story_level", 0), 15);
    EXPECT_EQ(qx::PlayerPrefs::GetInt("now_cp_id", -1), 0);
}
