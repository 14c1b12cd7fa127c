// The helpers around the log boss: the rescue platform, the respawn on the robot, the rubbish
// spawner and the bot that stops.
#include <gtest/gtest.h>

#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "logic/TextObj.h"
#include "logic/TriggerBlock.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/Localization.h"
#include "story/BossLog1.h"
#include "story/GameEventsScr.h"
#include "story/HistorianBot.h"
#include "story/Story6SaveOnRobot.h"
#include "story/Story7SavePlatform.h"
#include "story/StoryLog1_6.h"
#include "world/ActiveBlock.h"
#include "world/ShiftController.h"
#include "story/StoryRig.h"
#include "world/MoveGO.h"
#include "world/ShiftTileScr.h"
#include "world/bots/BotMove.h"

namespace {
class StoryRescueTest : public StoryRig {
protected:
    // Runs before the base destructor and while the engine, a member of the base, is still alive.
    // Clearing the static instance keeps the next test from seeing this test's controller.
    ~StoryRescueTest() override { GameScr::instance.reset(); }
    // Call it only after Hero(), which sets the instance that is dereferenced here.
    qx::Collider2D* HeroBody() { return PlayerGOscr::instance->hs->GetComponent<qx::Collider2D>(); }
};
} // namespace

TEST_F(StoryRescueTest, PlatformDropsComesUpUnderTheHeroAndCarriesItHome) {
    PlayerGOscr* hero = Hero(0, 5);
    ASSERT_NE(hero, nullptr);
    qx::GameObject* go = engine.CreateGameObject("savePlatform");
    go->transform()->SetPosition({10, 1.5f, 0});
    auto* mover = go->AddComponent<MoveGO>();
    mover->onAwake = false;
    mover->mode = 1;
    // Both stops are the same point, so the mover has no path of its own and any movement seen
    // below comes from the rescue.
    mover->posQueue = std::vector<qx::Vector3>{{10, 1.5f, 0}, {10, 1.5f, 0}};
    auto* platform = go->AddComponent<StoryOnly::Story7SavePlatform>();
    platform->saveHomePos = {10, 1.5f, 0};
    engine.RunFrames(2);

    platform->StartSave();
    Seconds(0.2f);
    EXPECT_LT(go->transform()->position().y, -10) << "drops out of sight at once";
    Seconds(0.2f);
    EXPECT_EQ(platform->mode, StoryOnly::Story7SavePlatform::kFollowing);
    EXPECT_NEAR(go->transform()->position().x, hero->GetPos().x, 1e-3) << "comes back under the hero";
    Seconds(1);
    // Once up, the platform rests 0.25 below the hero's position: with the hero at y 5 that is
    // 4.75.
    EXPECT_NEAR(go->transform()->position().y, hero->GetPos().y - 0.25f, 1e-3);

    // The contact is made by hand with just the collider and its object filled in, and handed
    // straight to the handler, so the test does not depend on physics reporting it.
    qx::Collision2D touch;
    touch.collider = HeroBody();
    touch.gameObject = touch.collider->gameObject();
    platform->OnCollisionEnter2D(touch);
    EXPECT_EQ(platform->mode, StoryOnly::Story7SavePlatform::kCarrying);
    Seconds(0.5f);
    EXPECT_EQ(platform->mode, StoryOnly::Story7SavePlatform::kCarrying) << "home is 10 units away at 10 a second";
    // The way from about (0, 4.75) to (10, 1.5) is some 10.5 units, a little over a second at 10 a
    // second. It is under way after 0.5 s and over after 1.5 s.
    Seconds(1);
    EXPECT_EQ(platform->mode, StoryOnly::Story7SavePlatform::kIdle);
    // Compared exactly: on arrival the platform has to stand on its home position, not merely near
    // it.
    EXPECT_EQ(go->transform()->position(), (qx::Vector3{10, 1.5f, 0}));
}

TEST_F(StoryRescueTest, RespawnOnTheRobotOnlyWhileTheSaveIsMade) {
    qx::GameObject* controller = engine.CreateGameObject("GameController");
    auto* events = controller->AddComponent<GameEventsScr>();
    controller->AddComponent<GameScr>();
    Hero(0, 0);
    ASSERT_TRUE(GameScr::instance);
    qx::GameObject* piece = engine.CreateGameObject("piece");
    auto* tile = piece->AddComponent<ShiftTileScr>();
    qx::GameObject* bot = engine.CreateGameObject("bot");
    bot->SetActive(false);
    auto* counter = engine.CreateGameObject("counter")->AddComponent<TriggerBlock>();
    qx::GameObject* go = engine.CreateGameObject("robotSave");
    auto* save = go->AddComponent<StoryOnly::Story6SaveOnRobot>();
    save->stsList = {tile};
    // Matched with stsList by index, so the first tile goes to the first position; the lists must
    // stay equally long.
    save->stsListNewPos = {{5, 6, 0}};
    save->botGo = bot;
    save->trigBlock = counter;
    save->heroPlace = {20, 11, 0};
    engine.RunFrames(1);

    // Respawning before any save shows that the component ignores the event until MakeSave has
    // been called.
    events->Respawn();
    Seconds(0.3f);
    EXPECT_FALSE(bot->activeSelf()) << "no save made yet";

    save->MakeSave();
    save->MakeSave();  // once only
    events->Respawn();
    // Checked with no frame run since Respawn(): the tile and the bot are put in place during the
    // event itself, while the hero and the counter follow within the next 0.2 s.
    EXPECT_EQ(piece->transform()->position(), (qx::Vector3{5, 6, 0}));
    EXPECT_TRUE(bot->activeSelf());
    EXPECT_NE(counter->count, 10) << "the hero is placed a moment later";
    Seconds(0.2f);
    EXPECT_EQ(counter->count, 10);
    EXPECT_NEAR(PlayerGOscr::instance->GetPos().x, 20, 1e-3);

    // The capture has to exist before RemoveSave is called, or the message would be missed.
    qx::LogCapture log;
    save->RemoveSave();
    EXPECT_TRUE(log.Contains("RemoveSave"));
    save->MakeSave();  // not again
    // The earlier respawn switched the bot on. It is switched off by hand, so that finding it off
    // after the next respawn proves that nothing was restored.
    bot->SetActive(false);
    events->Respawn();
    Seconds(0.2f);
    EXPECT_FALSE(bot->activeSelf());
}

TEST_F(StoryRescueTest, RubbishFallsEveryFiveToTenSecondsOneOrTwoPiecesWithinItsWidth) {
    // A fixed seed gives the same delays, counts and places on each run; the bounds below are
    // ranges, so another seed should pass too.
    qx::Random::Seed(7);
    qx::GameObject* can = engine.CreateGameObject("can");
    can->AddComponent<qx::BoxCollider2D>();
    // An inactive template. The loop skips it by its address, and the copies are expected to be
    // active.
    can->SetActive(false);
    qx::GameObject* go = engine.CreateGameObject("trash");
    go->transform()->SetPosition({100, 20, 0});
    auto* trash = go->AddComponent<StoryOnly::Story6Trash>();
    trash->trash = {can};
    int frame = 0, last = 0, spawns = 0;
    size_t seen = 0;
    // Two minutes at 60 frames a second, 7200 frames, stepped one at a time so that the frame of a
    // spawn is known exactly.
    for (frame = 1; frame <= 60 * 120; ++frame) {
        engine.RunFrames(1);
        std::vector<qx::BoxCollider2D*> pieces;
        for (auto* c : engine.FindObjectsOfType<qx::BoxCollider2D>())
            if (c->gameObject() != can) pieces.push_back(c);
        // A spawn is noticed by the growing number of pieces, which relies on no piece
        // disappearing during the run.
        if (pieces.size() == seen) continue;
        const size_t added = pieces.size() - seen;
        EXPECT_TRUE(added == 1 || added == 2) << added;
        // The first gap is measured from frame 0, so the wait before the first spawn must keep to
        // the same 5 to 10 seconds. The slack of 0.05 s is three frames.
        const float gap = (frame - last) / 60.f;
        EXPECT_GE(gap, 5 - 0.05f);
        EXPECT_LE(gap, 10 + 0.05f);
        for (auto* c : pieces) {
            // The spawner stands at x 100, so pieces may start between 96 and 104, with a little
            // room for rounding.
            EXPECT_LE(std::abs(c->transform()->position().x - 100), 4.001f);
            EXPECT_TRUE(c->gameObject()->activeSelf());
        }
        seen = pieces.size();
        last = frame;
        ++spawns;
    }
    // At the longest wait 120 / 10 gives 12 spawns, at the shortest 120 / 5 gives 24.
    EXPECT_GE(spawns, 12);
    EXPECT_LE(spawns, 24);
}

namespace {
// The crusher's chapter script with a crusher, a rescue platform, a guide robot of two lines and a
// stop control.
class CrusherScriptTest : public StoryRig {
protected:
    BossLog1* boss = nullptr;
    HistorianBot* robot = nullptr;
    ShiftController* control = nullptr;
    StoryOnly::StoryLog1_6* script = nullptr;

    void SetUp() override {
        boss = Object("log", {0, 0.5f, 0})->AddComponent<BossLog1>();
        boss->endPos = {50, 0.5f, 0};
        qx::GameObject* platform = Object("platform");
        platform->AddComponent<MoveGO>()->onAwake = false;
        platform->AddComponent<StoryOnly::Story7SavePlatform>();
        robot = Object("robot")->AddComponent<HistorianBot>();
        robot->text = {"Hello", "Run!"};
        robot->faceId = {0, 0};
        qx::GameObject* stop = Object("stop");
        stop->AddComponent<qx::BoxCollider2D>();
        stop->AddComponent<ActiveBlock>();
        control = stop->AddComponent<ShiftController>();
        control->arrowSprite = Object("arrow")->AddComponent<qx::SpriteRenderer>();
        // Red at first, so that the white expected after the start can only have been set by the
        // script.
        control->arrowSprite->color = qx::Color{1, 0, 0, 1};
        qx::GameObject* go = Object("script");
        // Kept off until its references are set, because it uses them as it wakes: the tests
        // expect ssp and the arrow's colour to be ready without a frame having run.
        go->SetActive(false);
        script = go->AddComponent<StoryOnly::StoryLog1_6>();
        script->boss = boss;
        script->trSaveBlock = platform->transform();
        script->hb = robot;
        script->sc = control;
        go->SetActive(true);
    }
    // Expected words go through the same lookup as the script's, so the tests do not depend on the
    // wording or the language.
    static std::string Line(const char* key) { return qx::Localization::GetText(key); }
};
} // namespace

TEST_F(CrusherScriptTest, EachFallGivesTheRobotItsNextWordsOnlyAfterItSpoke) {
    ASSERT_TRUE(script->ssp) << "the rescue platform is found on its transform";
    // f: a fall, s: the robot speaks (its dialogue event); the robot's first line and face after each
    struct Step {
        char what;
        const char* key;  // null: the line from before
        int face;
    };
    // A fall moves on to the next words only if the robot has spoken since the last change. The
    // first three falls therefore keep h1_1, and the fall after the first 's' brings h1_2 with
    // face 2. Speaking alone changes nothing.
    const Step steps[] = {
        {'f', "historian_story7_h1_1", 0},
        {'f', "historian_story7_h1_1", 0},  // not spoken yet: the same words
        {'f', "historian_story7_h1_1", 0},
        {'s', "historian_story7_h1_1", 0},
        {'f', "historian_story7_h1_2", 2},
        {'s', "historian_story7_h1_2", 2},
        {'f', "historian_story7_h1_3", 1},
        {'s', "historian_story7_h1_3", 1},
        {'f', "historian_story7_h1_3", 1},  // the last words stay
    };
    int n = 0;
    for (const Step& s : steps) {
        ++n;
        if (s.what == 'f') {
            // The rescue before is over.
            script->ssp->CancelInvoke();
            // Together with the cancelled call this ends the rescue by hand. Otherwise the next
            // SaveHero would be taken as part of the rescue still going on and would leave the
            // words alone.
            script->ssp->mode = StoryOnly::Story7SavePlatform::kIdle;
            // Moves the dialogue off its first step, so that the 0 expected below shows a real
            // restart.
            robot->SetStep(1);
            script->SaveHero();
            EXPECT_EQ(robot->step, 0) << n << ": the dialogue starts over";
            EXPECT_EQ(script->ssp->mode, StoryOnly::Story7SavePlatform::kIdle) << n << ": the platform drops first";
            // SaveHero leaves the mode idle and only schedules the teleport; this pending call is
            // the sign that a rescue has begun.
            EXPECT_TRUE(script->ssp->IsInvoking("TeleportForSave")) << n;
        } else {
            script->HistorianSpeak();
        }
        EXPECT_EQ(robot->text[0], Line(s.key)) << n;
        EXPECT_EQ(robot->faceId[0], s.face) << n;
        EXPECT_EQ(robot->text[1], "Run!") << n << ": only the first line changes";
    }
}

TEST_F(CrusherScriptTest, TheFallAreaCrossedDuringARescueIsNoNewFall) {
    Hero(0, -8);
    script->SaveHero();
    // True although the mode is still idle: the pending teleport already counts as a rescue.
    ASSERT_TRUE(script->ssp->Saving());
    for (int mode : {StoryOnly::Story7SavePlatform::kIdle, StoryOnly::Story7SavePlatform::kFollowing,
                     StoryOnly::Story7SavePlatform::kCarrying}) {
        // The idle round keeps the pending call, the state just after a fall. The other two cancel
        // it, so there the mode alone has to show that a rescue is going on.
        if (mode != StoryOnly::Story7SavePlatform::kIdle) {
            script->ssp->CancelInvoke();
            script->ssp->mode = mode;
        }
        // Makes the robot ready for its next words. If the fall counted, the text would now change
        // to h1_2, which is what the check below would catch.
        script->HistorianSpeak();
        script->SaveHero();
        EXPECT_EQ(robot->text[0], Line("historian_story7_h1_1")) << mode << ": the robot's words stay";
        EXPECT_EQ(script->ssp->mode, mode) << "the rescue goes on";
    }
}

TEST_F(CrusherScriptTest, StartRollsTheCrusherAndTheControlStopsItOnce) {
    EXPECT_EQ(control->arrowSprite->color, qx::Color::white()) << "shown as ready";
    script->StartBoss();
    EXPECT_EQ(boss->mode, BossLog1::kRolling);
    Seconds(0.5f);
    script->StopBoss();
    EXPECT_EQ(boss->mode, BossLog1::kStopped);
    EXPECT_FALSE(control->GetComponent<ActiveBlock>()->isActive) << "the control is spent";
    EXPECT_EQ(control->arrowSprite->color, control->disColor);
    // Noted after the stop, so the half second that follows shows that the crusher really stands
    // still and has not just changed its mode.
    const float at = boss->transform()->position().x;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(boss->transform()->position().x, at);
    script->StartBoss();
    EXPECT_EQ(boss->mode, BossLog1::kStopped) << "a stopped crusher does not start again";
}
