// Chapter 12, "story11": the sorting yard of shift blocks. It plays cleanly with its script holding the
// map's two blocks and its lines in both languages; its recordings bring a block that went wrong back
// home by its red button (the big one shoved under the shelf, the lift left above reach) and win the
// chapter; a continue starts at the saved checkpoint, and after a restart one is won from the yard.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "app/Headless.h"
#include "foundation/LocTextScr.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "gameplay/SaveManager.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/render/TextMesh.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "story/HistorianBot.h"
#include "story/Story11Scr.h"
#include "story/StoryScr.h"
#include "support/TempDataFolder.h"
#include "support/TestsDir.h"
#include "world/GlitchWall.h"
#include "world/ShiftTileScr.h"

using StoryOnly::Story11Scr;

namespace {
const char* const kScene = "story11";
constexpr int kLevel = 12;  // the scene "story" + N holds level N + 1
constexpr int kLiftRecord = 7, kCartRecord = 14;
// Enough for the winning recording to touch the finish, too few for the next chapter to load.
constexpr int kWinSteps = 1520;

// The chapter played in its own data folder (continued at a checkpoint stage, or from the start),
// kept loaded for a look afterwards.
struct ChapterRun {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    nlohmann::json summary;
    std::string scene;  // the scene the run ended in

    ChapterRun(const std::string& input, int steps, int continueAt = -1) {
        SaveManager::check_point_ID_when_continue = continueAt;
        HeadlessOptions options;
        options.scene = kScene;
        if (!input.empty()) options.input = (qx::test::TestsDir() / "content" / "inputs" / "story" / input).string();
        options.steps = steps;
        options.saveProgress = true;
        scene = RunHeadless(engine, options)["scene"].get<std::string>();
        SaveManager::check_point_ID_when_continue = -1;
        if (GameScr::instance) summary = GameScr::instance->Summary();
    }
    Story11Scr* Script() const { return engine.FindObjectOfType<Story11Scr>(); }
    ShiftTileScr* Block(int record) const {
        qx::GameObject* go = SaveLoadMap::instance ? SaveLoadMap::instance->GetObject(record) : nullptr;
        return go ? go->GetComponent<ShiftTileScr>() : nullptr;
    }
    qx::Vector3 At(int record) const {
        ShiftTileScr* b = Block(record);
        EXPECT_NE(b, nullptr) << "record " << record;
        return b ? b->transform()->position() : qx::Vector3{};
    }
    // The glitches a red button leaves, not counting the hidden one the script copies; with
    // `sounding`, only those whose sound is playing.
    int Glitches(bool sounding = false) const {
        int n = 0;
        for (GlitchWall* w : engine.FindObjectsOfType<GlitchWall>()) {
            const auto* sound = w->GetComponent<qx::AudioSource>();
            n += w->gameObject()->activeInHierarchy() && (!sounding || (sound && sound->isPlaying()));
        }
        return n;
    }
    qx::Vector3 Hero() const {
        EXPECT_TRUE(PlayerGOscr::instance && PlayerGOscr::instance->hms);
        return PlayerGOscr::instance && PlayerGOscr::instance->hms ? PlayerGOscr::instance->hms->transform()->position()
                                                                  : qx::Vector3{};
    }
    void ExpectNoWarning() const {
        for (const auto& line : log.Lines()) EXPECT_LT(line.level, qx::LogLevel::Warning) << line.text;
    }
};
} // namespace

TEST(Story11Chapter, PlaysCleanlyFor600StepsWithItsScriptHoldingTheMapsTwoBlocksAtHome) {
    const ChapterRun run("", 600);
    run.ExpectNoWarning();
    ASSERT_TRUE(StoryScr::instance && GameScr::instance);
    EXPECT_EQ(StoryScr::instance->level, kLevel);
    EXPECT_EQ(GameScr::instance->levelName, kScene);
    EXPECT_EQ(GameScr::instance->getCPS().size(), 4u) << "start, cliff, yard, finish";
    EXPECT_FALSE(run.summary["won"].get<bool>());
    EXPECT_LT(SaveManager::GetStoryMaxLevel(), kLevel);
    Story11Scr* script = run.Script();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->sts.get(), run.Block(kLiftRecord)) << "the first button's block is the lift";
    EXPECT_EQ(script->sts2.get(), run.Block(kCartRecord)) << "the second button's block is the big one";
    ASSERT_TRUE(script->sts && script->sts2);
    // Nobody touched them: both stand where their buttons would send them.
    EXPECT_LT((run.At(kLiftRecord) - script->startPos).magnitude(), 1e-4f);
    EXPECT_LT((run.At(kCartRecord) - script->startPos2).magnitude(), 1e-4f);
    ASSERT_TRUE(script->gw);
    EXPECT_FALSE(script->gw->activeSelf()) << "the glitch the buttons copy stays hidden";
    EXPECT_NE(script->gw->GetComponent<GlitchWall>(), nullptr);
    EXPECT_EQ(run.Glitches(), 0);
}

TEST(Story11Chapter, ItsGuidesAndSignsSpeakBothLanguages) {
    for (const char* lang : {"en", "ru"}) {
        SCOPED_TRACE(lang);
        ASSERT_TRUE(qx::Localization::SetLanguage(lang));
        const ChapterRun run("", 5);
        int guides = 0, signs = 0;
        for (HistorianBot* bot : run.engine.FindObjectsOfType<HistorianBot>(true)) {
            ++guides;
            ASSERT_GE(bot->text.size(), 3u) << bot->gameObject()->name;
            for (const std::string& line : bot->text) {
                EXPECT_FALSE(line.empty()) << bot->gameObject()->name;
                EXPECT_NE(line.rfind("historian_", 0), 0u) << "untranslated: " << line;
            }
        }
        for (LocTextScr* loc : run.engine.FindObjectsOfType<LocTextScr>(true)) {
            const auto* mesh = loc->GetComponent<qx::TextMesh>();
            const std::string key = !loc->key.empty() ? loc->key : mesh ? mesh->text : "";
            if (key.rfind("story11_", 0) != 0) continue;
            ++signs;
            EXPECT_TRUE(qx::Localization::HasKey(key)) << key;
            EXPECT_NE(qx::Localization::GetText(key), key) << key;
        }
        EXPECT_EQ(guides, 2) << "one at the lift, one in the yard";
        EXPECT_GE(signs, 6) << "the title, the buttons' labels and the yard's signs";
    }
    qx::Localization::SetLanguage("en");
}

namespace {
// A moment of a recording: where one block stands along the axis it moves on, and how many glitches
// are showing (a pressed button leaves one where the block was and one at home, for a moment).
struct Moment {
    int steps;
    const char* what;
    float min, max;
    int glitches;
};

void ExpectMoments(const char* recording, int record, const std::vector<Moment>& moments) {
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        const ChapterRun run(recording, m.steps);
        const qx::Vector3 at = run.At(record);
        const float along = record == kLiftRecord ? at.y : at.x;
        EXPECT_GE(along, m.min);
        EXPECT_LE(along, m.max);
        EXPECT_EQ(run.Glitches(), m.glitches);
        EXPECT_EQ(run.Glitches(true), m.glitches) << "each glitch sounds as it appears";
        EXPECT_EQ(run.summary["deaths"], 0);
    }
}
} // namespace

TEST(Story11Chapter, TheBigBlockShovedUnderTheShelfIsGlitchedHomeByItsButtonAndTheChapterIsWon) {
    ExpectMoments("story11-win.txt", kCartRecord,
                  {{765, "shoved under the shelf, where it is no step to anything", 44.f, 50.f, 0},
                   {931, "its button just pressed", 32.499f, 32.501f, 2},
                   {960, "home again, the glitch gone", 32.499f, 32.501f, 0},
                   {1282, "pushed again, to the line short of the shelf", 39.f, 40.6f, 0}});
    const ChapterRun won("story11-win.txt", kWinSteps);
    EXPECT_TRUE(won.summary["won"].get<bool>());
    EXPECT_GT(won.Hero().x, 55.f) << "at the finish past the shelf";
    EXPECT_EQ(SaveManager::GetStoryMaxLevel(), kLevel) << "the chapter is recorded as completed";
    int level = 0, cp = -1;
    SaveManager::LoadNowStoryStageAndCP(level, cp, false);
    EXPECT_EQ(level, kLevel + 1) << "a continue starts the next chapter";
    EXPECT_EQ(cp, 0);
    won.ExpectNoWarning();
    EXPECT_EQ(won.scene, kScene) << "the next chapter has not loaded yet";
    const ChapterRun after("story11-win.txt", kWinSteps + 120);
    EXPECT_EQ(after.scene, "story12") << "winning moves on to the next chapter";
}

TEST(Story11Chapter, TheLiftLeftAboveReachIsGlitchedHomeByItsButtonAndRiddenToTheCliff) {
    ExpectMoments("story11-lift.txt", kLiftRecord,
                  {{370, "the hero stepped off high up: out of reach from the floor", 3.5f, 6.f, 0},
                   {393, "its button just pressed", 0.499f, 0.501f, 2},
                   {430, "home again", 0.499f, 0.501f, 0}});
    const ChapterRun run("story11-lift.txt", 650);
    EXPECT_EQ(run.summary["deaths"], 0);
    EXPECT_GT(run.Hero().y, 4.9f) << "on the cliff top";
    EXPECT_EQ(StoryScr::instance->stage, 1) << "its checkpoint saved";
    run.ExpectNoWarning();
}

TEST(Story11Chapter, AContinueStartsTheHeroAtTheCheckpointOfItsStage) {
    struct Start {
        int stage;
        float x, y;  // the checkpoint the hero starts at
    };
    for (const Start& s : {Start{1, 17.f, 5.4f}, Start{2, 29.5f, 0.4f}}) {
        SCOPED_TRACE(s.stage);
        const ChapterRun run("", 10, s.stage);
        EXPECT_NEAR(run.Hero().x, s.x, 0.3f);
        EXPECT_NEAR(run.Hero().y, s.y, 0.3f);
        EXPECT_EQ(StoryScr::instance->stage, s.stage);
        run.ExpectNoWarning();
    }
}

TEST(Story11Chapter, AfterARestartTheSavedPlaceInTheYardContinuesThereAndIsWonFromIt) {
    TempDataFolder data;
    auto play = [](qx::Engine& engine, const std::string& scene, const char* input, int steps) {
        HeadlessOptions options;
        options.scene = scene;
        options.input = (qx::test::TestsDir() / "content" / "inputs" / "story" / input).string();
        options.steps = steps;
        options.saveProgress = true;
        RunHeadless(engine, options);
    };
    {
        // Played as far as the yard's checkpoint, then the program ends.
        qx::Engine first;
        play(first, kScene, "story11-win.txt", 400);
    }
    // The menu's continue after the restart: the saved place becomes the pending stage.
    int level = 0, cp = -1;
    SaveManager::LoadNowStoryStageAndCP(level, cp, true);
    EXPECT_EQ(level, kLevel);
    EXPECT_EQ(cp, 2);
    qx::LogCapture log;
    qx::Engine engine;
    play(engine, "story" + std::to_string(level - 1), "story11-yard.txt", 470);
    SaveManager::check_point_ID_when_continue = -1;
    ASSERT_TRUE(GameScr::instance && StoryScr::instance);
    EXPECT_EQ(StoryScr::instance->level, kLevel);
    EXPECT_TRUE(GameScr::instance->Summary()["won"].get<bool>()) << "won from the yard's checkpoint";
    EXPECT_EQ(SaveManager::GetStoryMaxLevel(), kLevel);
    for (const auto& line : log.Lines()) EXPECT_LT(line.level, qx::LogLevel::Warning) << line.text;
}
