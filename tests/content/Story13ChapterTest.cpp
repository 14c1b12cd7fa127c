// Chapter 13, "story13": the machine boss's arena and the chase after it. It plays cleanly with its
// lines translated, and its recording beats the machine hit by hit without a death and wins the
// chapter, which moves the saved place on to the next one.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "app/Headless.h"
#include "foundation/LocTextScr.h"
#include "foundation/MyConst.h"
#include "gameplay/Dialog.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"
#include "story/Story13Boss.h"
#include "story/Story13Chase.h"
#include "story/HistorianBot.h"
#include "story/KeyStory13.h"
#include "story/Story13KillBotAtack.h"
#include "story/Story13Scr.h"
#include "story/StoryScr.h"
#include "support/TempDataFolder.h"
#include "world/LockScr.h"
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

// The line the dialog box shows, or empty while it is closed.
std::string DialogLine() {
    Dialog* box = GameUIScr::instance ? GameUIScr::instance->GetDialog() : nullptr;
    return box && box->isShow() && box->text ? box->text->text : "";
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

TEST(Story13Chapter, AHeroOnALedgeDrawsTheDashesWhoseBotsHomeOnIt) {
    struct Row {
        int steps;          // of the recording, before the hero is put on the ledge
        bool fighting;      // the fight is on there
    };
    // Before the arena, and in the fight between its attacks.
    for (const Row row : {Row{600, false}, Row{1400, true}}) {
        SCOPED_TRACE(row.steps);
        TempDataFolder data;
        qx::Engine engine;
        Play(engine, true, row.steps);
        Story13Boss* boss = Boss(engine);
        HeroScr* hero = PlayerGOscr::instance ? PlayerGOscr::instance->hs.get() : nullptr;
        ASSERT_TRUE(boss && hero);
        const int before = boss->oldAtack;
        ASSERT_NE(before, 3);
        hero->setPosTo({77, 5.6f, 0});  // onto the left ledge
        std::vector<StoryOnly::Story13KillBotAtack*> homing;
        for (int f = 0; f < 120 && homing.empty(); ++f) {
            engine.Step();
            for (auto* bot : engine.FindObjectsOfType<StoryOnly::Story13KillBotAtack>())
                if (bot->mode == 1) homing.push_back(bot);
        }
        if (!row.fighting) {
            EXPECT_EQ(boss->oldAtack, before) << "no machine to answer before the fight";
            EXPECT_TRUE(homing.empty());
            continue;
        }
        EXPECT_EQ(boss->oldAtack, 3) << "the ledge asked for the dashes";
        ASSERT_FALSE(homing.empty()) << "a dash left a homing bot";
        // Its bot comes out of the glitch and closes in on the hero.
        qx::GameObject* bot = homing.front()->obj.get();
        ASSERT_TRUE(bot);
        for (int f = 0; f < 20 && !bot->activeSelf(); ++f) engine.Step();
        ASSERT_TRUE(bot->activeSelf());
        qx::Transform* seeker = bot->transform()->GetChild(0);
        const float start = qx::Vector3::Distance(seeker->position(), hero->getPos());
        for (int f = 0; f < 20; ++f) engine.Step();
        EXPECT_LT(qx::Vector3::Distance(seeker->position(), hero->getPos()), start - 0.5f);
    }
}

TEST(Story13Chapter, OverTheWreckTheGuideTalksAndTheHeroIsLetGoAfterItsLastLine) {
    struct Moment {
        int steps;
        const char* line;  // shown in the dialog box: a key of the guide's lines, or none
        bool chase;        // the hero let go, the wall after it
    };
    // The recording taps through the three lines as soon as the guide talks; the last one is read
    // for a moment before the hero is let go.
    const Moment moments[] = {{3530, "", false}, {3550, "historian_story13_d2", false}, {3700, "", true}};
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.steps);
        TempDataFolder data;
        qx::Engine engine;
        Play(engine, true, m.steps);
        Story13Boss* boss = Boss(engine);
        ASSERT_TRUE(boss);
        EXPECT_GE(boss->state, 3) << "the machine is beaten";
        const std::string line = DialogLine();
        EXPECT_EQ(line, *m.line ? qx::Localization::GetText(m.line) : "");
        auto* wall = engine.FindObjectOfType<StoryOnly::Story13KillWall>(true);
        ASSERT_TRUE(wall);
        EXPECT_EQ(wall->gameObject()->activeSelf(), m.chase);
    }
}

TEST(Story13Chapter, FiveDeathsInTheArenaBringAHelperRobotThatTalksTheHeroThrough) {
    TempDataFolder data;
    qx::Engine engine;
    Play(engine, true, 1000);  // in the arena, the fight on
    auto* script = engine.FindObjectOfType<StoryOnly::Story13Scr>(true);
    ASSERT_TRUE(script && script->helpRobotWithLetter);
    qx::GameObject* helper = script->helpRobotWithLetter.get();
    auto* bot = helper->GetComponent<HistorianBot>();
    ASSERT_TRUE(bot) << "the helper is a robot that talks";
    for (const std::string& l : bot->text) EXPECT_EQ(l.find("historian_"), std::string::npos) << l;
    for (int death = 1; death <= 5; ++death) {
        SCOPED_TRACE(death);
        EXPECT_FALSE(helper->activeSelf());
        HeroScr* hero = PlayerGOscr::instance ? PlayerGOscr::instance->hs.get() : nullptr;
        ASSERT_TRUE(hero);
        hero->setPosTo({80, 1, 0});
        engine.Step();
        hero->takeHit(9999);
        for (int f = 0; f < 240 && script->deathCount < death; ++f) engine.Step();
        ASSERT_EQ(script->deathCount, death);
    }
    for (int f = 0; f < 60; ++f) engine.Step();
    EXPECT_TRUE(helper->activeSelf());
    HeroScr* hero = PlayerGOscr::instance->hs.get();
    hero->setPosTo({73, 0.6f, 0});
    for (int f = 0; f < 30 && DialogLine().empty(); ++f) engine.Step();
    EXPECT_EQ(DialogLine(), bot->text.front());
}

TEST(Story13Chapter, TheMachinesKeyOpensTheVaultByTheExitAndARespawnHangsItBack) {
    TempDataFolder data;
    qx::Engine engine;
    Play(engine, false, 120);
    auto* key = engine.FindObjectOfType<StoryOnly::KeyStory13>(true);
    auto* lock = engine.FindObjectOfType<LockScr>(true);
    ASSERT_TRUE(key && lock && GameScr::instance);
    const auto& table = GameScr::instance->GetComMas();
    ASSERT_LT(key->id, static_cast<int>(table.size()));
    EXPECT_EQ(table[static_cast<size_t>(key->id)].get(), key) << "one of the level's objects: it can be taken";
    EXPECT_EQ(key->lock_id, lock->lock_id);
    ASSERT_TRUE(Boss(engine) && Boss(engine)->keyGo.get() == key->gameObject());
    const qx::Vector3 hung = key->transform()->position();
    auto hero = [] { return PlayerGOscr::instance ? PlayerGOscr::instance->hs.get() : nullptr; };
    auto takeIt = [&] {
        hero()->setPosTo({hung.x, hung.y - 0.3f, 0});  // up by the ledge, into the key
        for (int f = 0; f < 30 && !key->Carrier(); ++f) engine.Step();
    };
    takeIt();
    ASSERT_EQ(key->Carrier(), hero()) << "the hero took the key";
    // A death hangs it back where it was, free.
    hero()->takeHit(9999);
    for (int f = 0; f < 240 && key->Carrier(); ++f) engine.Step();
    for (int f = 0; f < 120; ++f) engine.Step();
    EXPECT_EQ(key->Carrier(), nullptr);
    EXPECT_LT(qx::Vector3::Distance(key->transform()->position(), hung), 0.01f);
    // Carried to the vault by the exit, it opens the lock and is used up; the star is inside.
    takeIt();
    ASSERT_EQ(key->Carrier(), hero());
    hero()->setPosTo({252.2f, 3.6f, 0});
    for (int f = 0; f < 120 && !lock->isOpen; ++f) engine.Step();
    EXPECT_TRUE(lock->isOpen);
    EXPECT_FALSE(key->gameObject()->activeSelf());
    hero()->setPosTo({255, 3.6f, 0});
    for (int f = 0; f < 30; ++f) engine.Step();
    EXPECT_EQ(qx::PlayerPrefs::GetInt("story_star14", 0), 1) << "the vault's star";
}
