// The chapter controller: the progress keys, the saved mark, a continue at a checkpoint, the respawn
// event, spawned things cleared near the respawn, object states across a continue, and the passage to
// the next scene.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "gameplay/SaveManager.h"
#include "online/PlayGameServices.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Storage.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/TextMesh.h"
#include "story/GameEventsScr.h"
#include "story/SavePointScr.h"
#include "story/StoryCPScr.h"
#include "story/StorySaveLoadStuffStates.h"
#include "story/StoryScr.h"
#include "story/StoryUIScr.h"
#include "support/StoryIntro.h"
#include "support/TempDataFolder.h"
#include "world/CheckPointScr.h"

using qx::PlayerPrefs;

namespace {
// A key that was never written reads as -100, a value no test here expects, so a missing save
// can't pass for stage 0 or for the finish's -1.
int Pref(const char* key) {
    return PlayerPrefs::GetInt(key, -100);
}

struct StoryScrTest : ::testing::Test {
    // Members are built from top to bottom and destroyed in reverse, so the data folder is there
    // before the engine starts and outlasts it.
    TempDataFolder data;
    qx::Engine engine;
    // The pending continue is static and outlives the engine. It is cleared before and after each
    // test, so a test that stops at a failed ASSERT leaves no continue for the next one.
    void SetUp() override { SaveManager::check_point_ID_when_continue = -1; }
    void TearDown() override { SaveManager::check_point_ID_when_continue = -1; }
    // Gives a chapter controller with no scene around it. The level is set after the component is
    // added, so this suits tests that call its methods directly.
    StoryScr* Bare(int level) {
        auto* s = engine.CreateGameObject("story")->AddComponent<StoryScr>();
        s->level = level;
        return s;
    }
    // Sorted by checkpoint number, so that where the numbers run 0, 1, 2 and so on, the index into
    // the result is also the checkpoint's number.
    std::vector<StoryCPScr*> Points() {
        auto points = engine.FindObjectsOfType<StoryCPScr>(true);
        std::sort(points.begin(), points.end(),
                  [](auto* a, auto* b) { return a->checkpoint < b->checkpoint; });
        return points;
    }
    // Null while there is no local player or its hero is not there yet; the tests assert on it
    // before they pass it to a trigger.
    qx::Collider2D* HeroBody() {
        PlayerGOscr* p = PlayerGOscr::instance.get();
        return p && p->hs ? p->hs->GetComponent<qx::Collider2D>() : nullptr;
    }
};
} // namespace

TEST_F(StoryScrTest, CheckpointsAndTheFinishSaveThePlaceToContinueAndTheMaxOnlyRises) {
    StoryScr* s = Bare(5);
    s->SaveStage(3);
    EXPECT_EQ(Pref("now_story_level"), 5);
    EXPECT_EQ(Pref("now_cp_id"), 3);
    EXPECT_EQ(s->stage, 3);
    // -1 stands for the finish. What is stored is the start of the following chapter (level 5
    // gives 6, checkpoint 0), while the controller itself keeps stage -1.
    s->SaveStage(-1);
    EXPECT_EQ(Pref("now_story_level"), 6) << "the finish continues the next chapter";
    EXPECT_EQ(Pref("now_cp_id"), 0);
    EXPECT_EQ(s->stage, -1);

    struct Row {
        int stored, level, after;
    };
    // A stored 7 survives a win at level 3, a stored 2 rises to 3, and an equal level changes
    // nothing. Each row makes its own controller, because the level belongs to it.
    for (const Row row : {Row{7, 3, 7}, Row{2, 3, 3}, Row{0, 1, 1}, Row{4, 4, 4}}) {
        PlayerPrefs::SetInt("Max_story_stage", row.stored);
        Bare(row.level)->SaveLevel();
        EXPECT_EQ(Pref("Max_story_stage"), row.after) << row.stored << " then level " << row.level;
    }
}

TEST_F(StoryScrTest, TheSavedMarkShowsOnlyForACheckpointBeyondTheSavedStage) {
    engine.LoadSceneNow("story1");
    engine.Step();
    ASSERT_TRUE(StoryScr::instance && StoryUIScr::instance && HeroBody());
    qx::GameObject* mark = StoryUIScr::instance->saveMoveGo.get();
    ASSERT_TRUE(mark);
    const std::vector<StoryCPScr*> points = Points();
    ASSERT_EQ(points.size(), 4u);
    struct Row {
        int saved, touched;
        bool shown;
        int stageAfter;
    };
    // The mark compares the touched checkpoint with the saved stage, but the stage follows the
    // touch even backwards: saved 2 and touched 1 shows nothing and still leaves stage 1.
    // Checkpoint 3 is this chapter's finish, so touching it leaves -1.
    const Row rows[] = {
        {0, 0, false, 0}, // the start never shows it
        {0, 1, true, 1},  {1, 1, false, 1}, {2, 1, false, 1}, {1, 2, true, 2}, {2, 3, true, -1}, // the finish
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "saved " << row.saved << ", touched " << row.touched);
        StoryScr::instance->stage = row.saved;
        // No step runs between rows, so a mark shown by the row before would still be on and would
        // be read as this row's result.
        mark->SetActive(false);
        points[static_cast<size_t>(row.touched)]->OnTriggerEnter2D(HeroBody());
        EXPECT_EQ(mark->activeSelf(), row.shown);
        EXPECT_EQ(StoryScr::instance->stage, row.stageAfter);
    }
    // The mark goes after two seconds.
    for (int i = 0; i < 130; ++i)
        engine.Step();
    // The last row left the mark on, so this can't pass on a mark that was never shown. 130 steps
    // at 60 a second are about 2.17 s, just past its time.
    EXPECT_FALSE(mark->activeSelf());
}

TEST_F(StoryScrTest, AContinueFiresTheCheckpointsUpToItsStageThenTheLoading) {
    struct Row {
        int pending;
        bool noSaves;
        std::vector<int> activated;
        bool loading;
    };
    const Row rows[] = {
        {2, false, {0, 1, 2}, true},
        {-1, false, {0}, false}, // a fresh start still puts back the start's own state
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pending);
        // Set before the load, so that the scene finds the continue waiting when it starts.
        SaveManager::check_point_ID_when_continue = row.pending;
        engine.LoadSceneNow("story1");
        std::vector<std::string> fired;
        for (StoryCPScr* p : Points()) {
            const int n = p->checkpoint;
            // The listeners go on between the load and the first step. That step must do all the
            // firing: anything fired during the load would be missing from the list. The number is
            // captured by value because it ends with the loop pass.
            p->onActivate.AddListener([&fired, n] { fired.push_back(std::to_string(n)); });
        }
        ASSERT_TRUE(GameScr::instance && GameScr::instance->GetGameEvents());
        GameScr::instance->GetGameEvents()->onLoading.AddListener([&fired] { fired.push_back("loading"); });
        // A pending 2 replays checkpoints 0, 1 and 2 in order, and the loading event comes last,
        // once their states are back. Without a continue only checkpoint 0 fires and there is no
        // loading event.
        engine.Step();
        std::vector<std::string> expected;
        for (int n : row.activated)
            expected.push_back(std::to_string(n));
        if (row.loading) expected.push_back("loading");
        EXPECT_EQ(fired, expected);
        // The continue is used up by the start, so loading the scene again would begin afresh.
        EXPECT_EQ(SaveManager::check_point_ID_when_continue, -1);
        // No continue is -1 but begins at stage 0, hence the max; a pending 2 stays 2.
        EXPECT_EQ(GameScr::instance->stage, std::max(0, row.pending));
        ASSERT_TRUE(PlayerGOscr::instance && PlayerGOscr::instance->hs);
        CheckPointScr* at = GameScr::instance->CheckPoint(std::max(0, row.pending));
        ASSERT_TRUE(at);
        EXPECT_NEAR(PlayerGOscr::instance->hs->getPos().x, at->getPos().x, 0.5f) << "the hero starts there";
    }
}

TEST_F(StoryScrTest, AChapterWithoutSavesDropsAPendingContinue) {
    engine.LoadSceneNow("story1");
    GameScr* gs = GameScr::instance.get();
    ASSERT_TRUE(gs && gs->sts);
    // The switch is turned on by hand after the load, and the check is called directly with no
    // step between, so the pending 3 meets a chapter that already has saves off.
    gs->noSaves = true;
    SaveManager::check_point_ID_when_continue = 3;
    gs->CheckGameType();
    // Dropping the continue means more than clearing the id: both the game's and the chapter's
    // stage must be 0, and the game must not count as loaded.
    EXPECT_EQ(SaveManager::check_point_ID_when_continue, -1);
    EXPECT_EQ(gs->stage, 0);
    EXPECT_EQ(gs->sts->stage, 0);
    EXPECT_FALSE(gs->isLoaded);
}

TEST_F(StoryScrTest, TheRespawnEventComesBeforeTheHeroIsBackAtItsCheckpoint) {
    engine.LoadSceneNow("story0");
    FinishIntro(engine);
    engine.Step();
    PlayerGOscr* p = PlayerGOscr::instance.get();
    ASSERT_TRUE(p && p->hs && GameScr::instance);
    const qx::Vector3 start = GameScr::instance->CheckPoint(0)->getPos();
    // Eight units away from the start, so that the place of death and the checkpoint can't be
    // confused within the half unit allowed below.
    p->hs->setPosTo({start.x + 8, start.y, 0});
    engine.Step();
    // A value the hero's x never has here. The loop below runs until it changes; if the event
    // doesn't come within 200 steps it stays, and the first check fails.
    float xAtEvent = -1000;
    GameScr::instance->GetGameEvents()->onRespawn.AddListener([&] { xAtEvent = p->hs->getPos().x; });
    p->HeroDie(p->hs->getPos(), 0);
    for (int i = 0; i < 200 && xAtEvent == -1000; ++i)
        engine.Step();
    // The listener sees the hero where it died, so the move back comes after the event. This extra
    // step gives that move time to happen.
    engine.Step();
    EXPECT_NEAR(xAtEvent, start.x + 8, 0.5f) << "still where it died";
    EXPECT_NEAR(p->hs->getPos().x, start.x, 0.5f) << "then back at the start";
}

TEST_F(StoryScrTest, ADeathClearsSpawnedThingsNearerThanSixUnitsToTheRespawn) {
    struct Row {
        float distance;
        bool cleared;
    };
    // The limit itself is outside: 5.9 is cleared and exactly 6 stays. A thing standing on the
    // respawn point has distance 0 and goes too.
    const Row rows[] = {{5.9f, true}, {6.f, false}, {0.f, true}};
    for (bool carried : {false, true}) {
        // Both branches are brought to StoryScr*, since a conditional expression needs one common
        // type. The casts below go back to the class that was really added.
        StoryScr* s = carried
                          ? static_cast<StoryScr*>(engine.CreateGameObject("c2")->AddComponent<Story2scr>())
                          : engine.CreateGameObject("c1")->AddComponent<Story1Scr>();
        qx::Transform* spawner = engine.CreateGameObject("spawner")->transform();
        if (carried)
            static_cast<Story2scr*>(s)->spawner = spawner;
        else
            static_cast<Story1Scr*>(s)->spawner = spawner;
        // A Ref turns empty when its object is destroyed, which is how the check at the end tells
        // cleared things from kept ones without touching a dead object.
        std::vector<qx::Ref<qx::GameObject>> things;
        for (const Row& row : rows) {
            qx::GameObject* thing = engine.CreateGameObject("thing", spawner);
            // A carrier stands far off; its first child is what counts.
            if (carried) {
                // 60 units from the respawn in x, so if the carrier's own position were measured
                // nothing would be cleared. The child is placed afterwards, in world space, so the
                // carrier's place doesn't shift it.
                thing->transform()->SetPosition({-50, 0, 0});
                engine.CreateGameObject("body", thing->transform())
                    ->transform()
                    ->SetPosition({10 + row.distance, 2, 0});
            } else {
                // Offset in y here and in x for the carried things, so that a check along one axis
                // alone would fail.
                thing->transform()->SetPosition({10, 2 + row.distance, 0});
            }
            things.emplace_back(thing);
        }
        // The argument is the respawn point, and the distances in the rows are measured from it.
        s->HeroDie({10, 2, 0});
        // Destroyed objects go at the step, so the Refs are looked at only after it.
        engine.Step();
        for (size_t i = 0; i < things.size(); ++i)
            EXPECT_EQ(!things[i], rows[i].cleared)
                << (carried ? "Story2scr " : "Story1Scr ") << rows[i].distance;
    }
}

TEST_F(StoryScrTest, ObjectStatesComeBackOnlyInTheChapterThatSavedThem) {
    engine.LoadSceneNow("story0");
    auto* keeper = engine.CreateGameObject("keeper")->AddComponent<StorySaveLoadStuffStates>();
    std::vector<qx::GameObject*> objects;
    for (int i = 0; i < 4; ++i) {
        objects.push_back(engine.CreateGameObject(std::string(1, static_cast<char>('a' + i))));
        keeper->stuff.emplace_back(objects.back());
    }
    objects[1]->SetActive(false);
    engine.Destroy(objects[2]);
    // Lets the destruction finish before the save, so the third entry is really empty when it is
    // written.
    engine.Step();
    keeper->Save();
    // One character per entry in list order: a shown, b hidden, c destroyed, d shown. If c were
    // skipped, the text would be 101 and d's state would land on c's place at the load.
    EXPECT_EQ(PlayerPrefs::GetString("now_story_level_stuff_data", ""), "1001")
        << "a destroyed entry keeps its place, as hidden";
    EXPECT_EQ(PlayerPrefs::GetString("now_story_level_save_for_stuff", ""), "story0");

    // Back in the same chapter: the states apply; a short text leaves the rest as they are.
    struct Row {
        std::string level, text;
        std::vector<bool> shown; // of o0, o1, o3 after the load
        std::string keptLevel;
    };
    // With "01" the text ends before the fourth entry, which keeps what it had. "101111" is longer
    // than the list and its extra characters are ignored. "0000" would hide all, but it belongs to
    // story5 while story0 is running, so nothing changes and the stored chapter becomes "0".
    const Row rows[] = {
        {"story0", "01", {false, true, true}, "story0"},
        {"story0", "101111", {true, false, true}, "story0"},
        {"story5", "0000", {true, true, true}, "0"}, // another chapter's states are dropped
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.level << " " << row.text);
        // Each row starts with the remaining objects shown, so a hidden one can only come from
        // this row's load. Index 2 is left out because it was destroyed.
        for (qx::GameObject* o : {objects[0], objects[1], objects[3]})
            o->SetActive(true);
        PlayerPrefs::SetString("now_story_level_save_for_stuff", row.level);
        PlayerPrefs::SetString("now_story_level_stuff_data", row.text);
        keeper->Load();
        EXPECT_EQ(objects[0]->activeSelf(), row.shown[0]);
        EXPECT_EQ(objects[1]->activeSelf(), row.shown[1]);
        EXPECT_EQ(objects[3]->activeSelf(), row.shown[2]);
        EXPECT_EQ(PlayerPrefs::GetString("now_story_level_save_for_stuff", ""), row.keptLevel);
    }
}

TEST_F(StoryScrTest, AWonChapterGoesToTheNextSceneInBuildOrderAndTheLastToTheStartUp) {
    const std::vector<std::string> order{"Starter", "Menu", "story0", "story1", "story2"};
    const auto made = [](const std::string& s) { return s != "story2"; };
    struct Row {
        int current, next;
    };
    // From 2 the next scene, 3, is made and is taken. From 3 the next, story2, is not, so the menu
    // comes instead. 4 is the last, which leads back to 0.
    for (const Row row : {Row{2, 3}, Row{3, StoryUIScr::MENU_SCENE} /* next not made yet */, Row{4, 0}})
        EXPECT_EQ(StoryUIScr::NextScene(order, row.current, made), row.next)
            << order[static_cast<size_t>(row.current)];

    // Won for real: the finish of chapter 0 saves chapter 1's start, and the next scene follows.
    engine.LoadSceneNow("story0");
    FinishIntro(engine);
    engine.Step();
    ASSERT_TRUE(GameScr::instance && HeroBody());
    // The finish is checkpoint 2 in this chapter, while in story1 it is 3.
    for (StoryCPScr* p : Points())
        if (p->checkpoint == 2) p->OnTriggerEnter2D(HeroBody());
    GameScr::instance->Win(0);
    EXPECT_EQ(Pref("Max_story_stage"), 1);
    // The scene story0 has level 1, so the next chapter is level 2. The finish already saved it,
    // and the win must not move it on again to 3.
    EXPECT_EQ(Pref("now_story_level"), 2);
    for (int i = 0; i < 60 && engine.ActiveSceneName() == "story0"; ++i)
        engine.Step();
    EXPECT_EQ(engine.ActiveSceneName(), "story1");
}

TEST_F(StoryScrTest, AWinBeforeTheFinishWasFeltStillContinuesTheNextChapter) {
    engine.LoadSceneNow("story0");
    FinishIntro(engine);
    engine.Step();
    ASSERT_TRUE(GameScr::instance && StoryScr::instance);
    // Puts the chapter at an ordinary checkpoint, with the finish not yet touched. The win then
    // has to save the finish itself, or a continue would return to checkpoint 1 of a chapter
    // already won.
    StoryScr::instance->SaveStage(1);
    GameScr::instance->Win(0);
    EXPECT_EQ(Pref("now_story_level"), 2);
    EXPECT_EQ(Pref("now_cp_id"), 0);
    EXPECT_EQ(StoryScr::instance->stage, -1);
}

TEST_F(StoryScrTest, ASavePointSavesItsStageForTheLocalHeroOnly) {
    engine.LoadSceneNow("story1");
    engine.Step();
    ASSERT_TRUE(HeroBody() && StoryScr::instance);
    qx::GameObject* go = engine.CreateGameObject("save");
    auto* point = go->AddComponent<SavePointScr>();
    point->save_stage = 2;
    auto* label = engine.CreateGameObject("text", go->transform())->AddComponent<qx::TextMesh>();
    qx::GameObject* other = engine.CreateGameObject("Hero");
    // With the hero's tag it looks like a player to the trigger; what keeps it from saving is that
    // it is not the local one.
    other->tag = "Player";
    // 7 differs from the point's stage 2, so finding it unchanged proves that nothing was written.
    PlayerPrefs::SetInt("now_cp_id", 7);
    point->OnTriggerEnter2D(other->AddComponent<qx::BoxCollider2D>());
    EXPECT_EQ(Pref("now_cp_id"), 7) << "another player's copy saves nothing here";
    point->OnTriggerEnter2D(HeroBody());
    EXPECT_EQ(Pref("now_story_level"), 2);
    EXPECT_EQ(Pref("now_cp_id"), 2);
    EXPECT_EQ(StoryScr::instance->stage, 2);
    // The label sits on a child of the save point, not on the point itself.
    point->setText("Saved");
    EXPECT_EQ(label->text, "Saved");
}

TEST_F(StoryScrTest, OnlyTheChapterOfLevel21UnlocksItsAchievementAtItsStart) {
    engine.CreateGameObject("PlayGameServices")->AddComponent<PlayGameServices>();
    engine.Step();
    const std::string id = PlayGameServices::AchievementId(PlayGameServices::STORY_CHAPTER_21);
    ASSERT_FALSE(id.empty());
    const auto unlocked = [&id] {
        // Looks at the stored file rather than at the service's memory. The quotes around the id
        // keep a longer id that contains it from matching.
        const auto text = qx::Storage::ReadFile(LocalGamesService::FilePath());
        return text && text->find("\"" + id + "\"") != std::string::npos;
    };
    // 20 goes first: an unlock stays in the file, so in the other order level 20 would find the
    // one made by 21.
    for (int level : {20, 21}) {
        // The level is part of the node, so it is already set when the chapter starts and checks
        // for its achievement; Bare sets it only after adding the component.
        engine.InstantiateJson(
            nlohmann::json{{"name", "chapter"}, {"components", {{{"type", "StoryScr"}, {"level", level}}}}},
            "test chapter");
        engine.Step();
        EXPECT_EQ(unlocked(), level == 21) << level;
    }
    // The instance is static, so it is let go here before the next test makes its own engine.
    PlayGameServices::instance = nullptr;
}

TEST_F(StoryScrTest, LeavingFromThePausePanelTellsTheChapterFirst) {
    engine.LoadSceneNow("story0");
    engine.Step();
    ASSERT_TRUE(GameScr::instance && GameUIScr::instance);
    std::string sceneAtExit;
    // Notes the scene that is active at the moment of the event, which shows whether the chapter
    // was told while it was still loaded.
    GameScr::instance->GetGameEvents()->onExit.AddListener([&] { sceneAtExit = engine.ActiveSceneName(); });
    GameUIScr::instance->clkLeaveGame();
    // Checked before any step: the event is fired inside the click itself, and the change of scene
    // has happened by the end of the next step.
    EXPECT_EQ(sceneAtExit, "story0");
    engine.Step();
    EXPECT_EQ(engine.ActiveSceneName(), "Menu");
}
