// The scripts around the chapter 13 boss on the engine's fixed clock: help after counted deaths, the
// fight started once per music change, the chasing wall, the defeat's flicker, the chase end and the
// chapter's key.
#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffects.h"
#include "story/GameEventsScr.h"
#include "story/KeyStory13.h"
#include "story/Story13Boss.h"
#include "story/Story13Chase.h"
#include "story/Story13Console.h"
#include "story/Story13KillBoss.h"
#include "story/Story13Scr.h"
#include "support/TempDataFolder.h"

using namespace StoryOnly;
using qx::GameObject;
using qx::Vector3;

namespace {
// The engine is declared last of the three owned members, so it is torn down first, while the data
// folder and the log capture still exist. The events pointer is not owned: the component belongs
// to an object of the engine.
class Story13ScriptsTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the engine already exists when the clock
    // is reset and the random seed is fixed. The seed makes the drawn times, such as the flicker's
    // gaps, the same on each run.
    Story13ScriptsTest() {
        qx::Time::Reset();
        qx::Random::Seed(5);
        // The level controller comes first: the scripts reach the respawn event through it.
        GameObject* gc = engine.CreateGameObject("GameController");
        events = gc->AddComponent<GameEventsScr>();
        gc->AddComponent<GameScr>();
    }
    // The body of a destructor runs before the members are destroyed, so both static instances are
    // dropped while the objects they point to still live in the engine. Otherwise the next test
    // would start with references into a dead one.
    ~Story13ScriptsTest() override {
        PlayerGOscr::instance.reset();
        GameScr::instance.reset();
        qx::Time::Reset();
    }
    // Neither test that uses this hands the returned effect to Story13KillBoss; the script has to
    // reach it by itself. The tagged camera is therefore made before the script is added.
    qx::VhsDistortion* Tape() {
        GameObject* cam = engine.CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<qx::Camera>();
        return cam->AddComponent<qx::VhsDistortion>();
    }
    // No floor is built here, so gravity is switched off to keep the hero at the height a test
    // gives it while frames run. The static instance is set by hand for scripts that look the
    // player up through it.
    HeroMoveScr* Hero(float x, float y) {
        GameObject* p = engine.Instantiate("PlayerGO", Vector3{x, y, 0});
        PlayerGOscr::instance = p->GetComponentInChildren<PlayerGOscr>(true);
        auto* hms = p->GetComponentInChildren<HeroMoveScr>(true);
        hms->SetGravityScale(0);
        return hms;
    }
    GameObject* Part(const char* name, bool shown) {
        GameObject* g = engine.CreateGameObject(name);
        g->SetActive(shown);
        return g;
    }
    // Rounds to the nearest frame, because the float division can land just below a whole number
    // and a plain cast would then drop a frame.
    void Seconds(float s) { engine.RunFrames(static_cast<int>(std::lround(s / qx::Time::fixedDeltaTime))); }

    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    GameEventsScr* events = nullptr;
};
} // namespace

// Deaths at x 60, 66 and 68 leave the count alone, while those from 70 up add one. The second
// counted death swaps the old letter for the new one, and the fifth brings the robot; both stay
// once given.
TEST_F(Story13ScriptsTest, OnlyDeathsInTheArenaCountAndHelpComesOnTheSecondAndFifth) {
    HeroMoveScr* hero = Hero(0, 2);
    auto* scr = engine.CreateGameObject("story")->AddComponent<Story13Scr>();
    scr->letter = Part("letter", true);
    scr->newLetter = Part("newLetter", false);
    scr->helpRobotWithLetter = Part("robot", false);
    scr->walls = Part("walls", true);
    struct Death {
        float x;
        int counted;
        bool newLetter, robot;
    };
    // The rows are one running story, not separate cases: the count carries over from row to row.
    // The death at 66 after the one at 70 shows that dying outside neither adds to the count nor
    // clears it.
    const Death deaths[] = {
        {60, 0, false, false}, {68, 0, false, false}, {70, 1, false, false}, {66, 1, false, false},
        {72, 2, true, false},  {80, 3, true, false},  {90, 4, true, false},  {100, 5, true, true},
    };
    for (const Death& d : deaths) {
        SCOPED_TRACE(d.x);
        // Raised again in each round, since the previous respawn took the walls down and the last
        // check would otherwise pass without anything happening.
        scr->walls->SetActive(true);
        // The hero is moved before the event is raised, because the place of death is judged from
        // where the hero stands at that moment.
        hero->transform()->SetPosition({d.x, 2, 0});
        events->Respawn();
        EXPECT_EQ(scr->deathCount, d.counted);
        EXPECT_EQ(scr->newLetter->activeSelf(), d.newLetter);
        EXPECT_EQ(scr->letter->activeSelf(), !d.newLetter);
        EXPECT_EQ(scr->helpRobotWithLetter->activeSelf(), d.robot);
        EXPECT_FALSE(scr->walls->activeSelf()) << "a respawn takes the arena walls down";
    }
}

TEST_F(Story13ScriptsTest, TheFightStartsOncePerMusicChange) {
    auto* boss = engine.CreateGameObject("boss")->AddComponent<Story13Boss>();
    boss->camTr = engine.CreateGameObject("cam")->transform();
    boss->camTr->SetPosition({100, 0, 0});
    auto* cons = engine.CreateGameObject("console")->AddComponent<Story13Console>();
    boss->cons = cons;
    // Counts how often the console finishes printing. One fight start gives one print, so this
    // number tells whether a second StartFight was ignored.
    int prints = 0;
    cons->onEnd.AddListener([&] { ++prints; });
    auto* scr = engine.CreateGameObject("story")->AddComponent<Story13Scr>();
    scr->boss = boss;
    scr->walls = Part("walls", false);
    scr->StartFight();
    // Called straight after the first with no music change between, so it must add nothing: after
    // 1.6 s there is still one print.
    scr->StartFight();
    EXPECT_TRUE(scr->walls->activeSelf());
    Seconds(1.6f);
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(boss->state, 2);
    EXPECT_EQ(boss->oldAtack, 0) << "the first attack is the sweep";
    // Back to the chapter's music, the next start starts the fight again.
    scr->oldMusic();
    // Put to 0 by hand so that whatever the first fight left in it does not carry into the second
    // start.
    boss->spellCd = 0;
    scr->StartFight();
    Seconds(1.6f);
    EXPECT_EQ(prints, 2);
}

TEST_F(Story13ScriptsTest, TheChasingWallSpeedsUpAndKillsTheHeroItCatchesEvenInAPause) {
    HeroMoveScr* hero = Hero(60, 2);
    auto* ui = engine.CreateGameObject("ui")->AddComponent<GameUIScr>();
    GameObject* wallGo = engine.CreateGameObject("wall");
    wallGo->transform()->SetPosition({10, 0, 0});
    auto* wall = wallGo->AddComponent<Story13KillWall>();
    wall->spd = 6;
    Seconds(1);
    EXPECT_GT(wall->speed, 1.7f) << "0.03 a frame";
    EXPECT_LT(wall->speed, 1.9f);
    Seconds(3);
    EXPECT_FLOAT_EQ(wall->speed, 6);
    ui->clkPause();
    ASSERT_EQ(qx::Time::timeScale, 0);
    const float before = wallGo->transform()->position().x;
    engine.RunFrames(10);
    EXPECT_GT(wallGo->transform()->position().x, before) << "a pause does not stop it";
    // The game is still paused here, so the wall must catch the hero at time scale 0. The limit of
    // 600 frames turns a wall that never arrives into a failed check and not an endless loop.
    for (int i = 0; i < 600 && !hero->hs->isDead; ++i)
        engine.Step();
    EXPECT_TRUE(hero->hs->isDead);
    EXPECT_EQ(qx::Time::timeScale, 1) << "the game was resumed first";
    // A respawn brings it back to where it started, at rest.
    events->Respawn();
    EXPECT_FLOAT_EQ(wallGo->transform()->position().x, 10);
    EXPECT_EQ(wall->speed, 0);
}

TEST_F(Story13ScriptsTest, ARespawnDuringTheDefeatEndsTheFlickerForGood) {
    Hero(85, 2);
    auto* vhs = Tape();
    // Switched off first, so that finding it on after the activation proves the script turned it
    // on.
    vhs->SetOn(false);
    GameObject* go = Part("defeat", false);
    // Added while the object is inactive, so the defeat begins with the SetActive call below and
    // the 6 s are counted from there.
    auto* kill = go->AddComponent<Story13KillBoss>();
    go->SetActive(true);
    EXPECT_TRUE(vhs->IsOn());
    // It flickers: off after 6 s, on again 3 to 8 s later.
    Seconds(6.1f);
    EXPECT_FALSE(vhs->IsOn());
    bool onAgain = false;
    // 480 frames are 8 s, the longest gap before the tape comes back. The loop leaves early once
    // it is seen on.
    for (int i = 0; i < 8 * 60 && !onAgain; ++i, engine.Step())
        onAgain = vhs->IsOn();
    EXPECT_TRUE(onAgain);
    events->Respawn();
    EXPECT_FALSE(vhs->IsOn());
    EXPECT_FALSE(kill->IsInvoking());
    bool flicker = false;
    // 20 s is well beyond the longest gap of 8 s, so a timer that survived the respawn would show
    // itself here.
    for (int i = 0; i < 20 * 60 && !flicker; ++i, engine.Step())
        flicker = vhs->IsOn();
    EXPECT_FALSE(flicker);
}

TEST_F(Story13ScriptsTest, TheChaseEndsOnceAndStopsWallAndFlicker) {
    auto* vhs = Tape();
    auto* wall = engine.CreateGameObject("wall")->AddComponent<Story13KillWall>();
    wall->spd = 5;
    auto* kill = engine.CreateGameObject("defeat")->AddComponent<Story13KillBoss>();
    // Makes sure a timer is really pending; without it the later check that nothing is being
    // invoked would prove nothing.
    ASSERT_TRUE(kill->IsInvoking("DisableVHS"));
    auto* end = engine.CreateGameObject("end")->AddComponent<Story13GlitchDisapear>();
    end->skw = wall;
    end->skb = kill;
    GameObject* way = Part("way", false);
    GameObject* block = Part("block", true);
    end->enab = {way};
    end->disab = {block};
    end->Go();
    EXPECT_TRUE(way->activeSelf());
    EXPECT_FALSE(block->activeSelf());
    EXPECT_FALSE(wall->isEnab);
    EXPECT_FALSE(vhs->IsOn());
    EXPECT_FALSE(kill->IsInvoking());
    // Undone by hand so that a second run of Go would be visible: it would switch the way on
    // again.
    way->SetActive(false);
    end->Go();
    EXPECT_FALSE(way->activeSelf()) << "only once";
}

TEST_F(Story13ScriptsTest, TheKeyGoesBackUnderItsHolderOnlyInChapterState0) {
    HeroMoveScr* hero = Hero(0, 2);
    for (const int bossState : {0, 1}) {
        SCOPED_TRACE(bossState);
        GameObject* holder = engine.CreateGameObject("holder");
        holder->transform()->SetPosition({85, 8.5f, 0});
        // nlohmann reads a braced list as an object when each element is a pair starting with a
        // string, and as an array otherwise. Hence the extra braces, which make each component an
        // object inside an array.
        const nlohmann::json node = {{"name", "key"},
                                     {"position", {0, -2, 0}},
                                     {"components",
                                      {{{"type", "SpriteRenderer"}},
                                       {{"type", "AudioSource"}},
                                       {{"type", "KeyStory13"}, {"bossState", bossState}}}}};
        auto* key = engine.InstantiateJson(node, "test", holder->transform())->GetComponent<KeyStory13>();
        // The ordinary key's own set-up ran too: its look, its sound and its start.
        EXPECT_TRUE(key->sprite);
        EXPECT_TRUE(key->aus);
        // The start is kept in world space: the holder stands at 8.5 and the key hangs 2 below it,
        // giving 6.5.
        EXPECT_NEAR(key->startPos.y, 6.5f, 1e-4f);
        // Puts the key in the state of one that was carried off: it has a carrier, no parent,
        // another place, and is hidden. Refresh must undo all four with bossState 0; with 1 the
        // key stays at x 120 with its carrier.
        key->SetCarrier(hero->hs.get());
        key->transform()->SetParent(nullptr);
        key->transform()->SetPosition({120, 3, 0});
        key->gameObject()->SetActive(false);
        key->Refresh();
        if (bossState == 0) {
            EXPECT_EQ(key->transform()->parent(), holder->transform());
            EXPECT_NEAR(key->transform()->localPosition().y, -2, 1e-4f);
            EXPECT_TRUE(key->gameObject()->activeSelf());
            EXPECT_EQ(key->Carrier(), nullptr);
        } else {
            EXPECT_EQ(key->transform()->parent(), nullptr);
            EXPECT_FLOAT_EQ(key->transform()->position().x, 120);
            EXPECT_EQ(key->Carrier(), hero->hs.get());
        }
    }
}
