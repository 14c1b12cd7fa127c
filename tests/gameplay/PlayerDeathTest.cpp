// The player object's death routing, revival and protection in a level played offline.
#include "gameplay/DeathAnimScr.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/GraveScr.h"
#include "gameplay/HeroEffects.h"
#include "gameplay/LevelFixture.h"
#include "platform/physics/Rigidbody2D.h"
#include "story/StoryScr.h"

namespace {
// Checkpoints at 0, 10 and 40; an acid pool at 15.
std::vector<std::string> Acid(const std::string& header = kHeader) {
    // The floor holds the falling hero inside the acid.
    return {header, "2;1;0;0;1;1;;", "2;2;10;0;1;1;;", "2;3;40;0;1;1;;", "9;11;15;0;1;1;;", "0;12;20;-0.95;60;1;;"};
}
// This header and the one below differ only in their last two fields. With 1;2 a second solo death
// still returns to the checkpoint at 10; with 0;0 a death shows no grave.
const std::string kTwoWay = "2;1;1;808080FF;15;;;;;1;2;";
const std::string kNoGraves = "2;1;1;808080FF;15;;;;;0;0;";
} // namespace

// Follows one solo death from the hit to the respawn. The hero object is hidden at once, the grave
// and the burst appear at the place of death, and the hero's position is already moved back while
// it is still dead.
TEST_F(LevelTest, ASoloDeathLeavesAGraveAndABurstAndHidesTheHeroUntilTheRespawn) {
    Level(Acid());
    MoveHero(10, 0);
    Hero().hs->HardMove({6, 3}, 0);
    // The turn has to be set before the death, because the burst takes its mirroring from it:
    // facing -1 gives the scale of -1 checked below.
    Hero().hms->SetTurn(-1.f);
    MoveHero(15, 0);
    ASSERT_TRUE(Hero().isDead);
    EXPECT_FALSE(Hero().hero->activeSelf());
    GraveScr& grave = *Hero().graveScr;
    EXPECT_TRUE(grave.IsShown());
    // The hero falls and is stopped by the floor, so the place of death is only close to 15. The
    // burst is compared with the grave instead, and there the match is exact.
    EXPECT_NEAR(grave.transform()->position().x, 15, 0.2);
    EXPECT_TRUE(log.Contains("HeroDie"));
    EXPECT_TRUE(Hero().heroEffects->deathAnim->gameObject()->activeSelf());
    EXPECT_EQ(Hero().heroEffects->deathAnim->transform()->position().x, grave.transform()->position().x);
    EXPECT_FLOAT_EQ(Hero().heroEffects->deathAnim->transform()->localScale().x,
                    -1); // mirrored as the hero faced
    // While hidden the hero already waits at the checkpoint the token allows.
    EXPECT_FLOAT_EQ(Hero().GetPos().x, 10);
    // Long enough for the whole respawn. Twenty frames after such a death the hero is still dead,
    // so a much shorter wait would check too early.
    Seconds(0.6f);
    EXPECT_FALSE(Hero().isDead);
    EXPECT_TRUE(Hero().hero->activeSelf());
    EXPECT_FALSE(Hero().hs->isDead);
    EXPECT_TRUE(grave.IsShown()); // the grave stays for the token to be won back
    EXPECT_EQ(Hero().lives, MyConst::HERO_LIVES);
}

// Both deaths happen at 15 after the checkpoint at 10 was reached. With kHeader the first respawn
// is at 10 and the second at 0 with stage 0. With kTwoWay both are at 10 and the stage stays 1.
TEST_F(LevelTest, SoloRespawnPointFollowsTheTokenOnlyWithOneWaySaving) {
    struct Case {
        const std::string* header;
        float firstX, secondX; // where the hero is after the first and the second death
        int secondStage;
    };
    const Case cases[] = {{&kHeader, 10, 0, 0}, {&kTwoWay, 10, 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.header);
        Level(Acid(*c.header));
        MoveHero(10, 0);
        MoveHero(15, 0);
        Seconds(0.6f);
        EXPECT_FLOAT_EQ(Hero().GetPos().x, c.firstX);
        // The count is 0 after the first death with either header, so it does not explain the
        // different second respawn; the header does.
        EXPECT_EQ(Gs().GetTeamLive(), 0);
        MoveHero(15, 0);
        Seconds(0.6f);
        EXPECT_FLOAT_EQ(Hero().GetPos().x, c.secondX);
        EXPECT_EQ(Hero().getStage(), c.secondStage);
    }
}

TEST_F(LevelTest, WithGravesOffADeathLeavesNone) {
    Level(Acid(kNoGraves));
    MoveHero(15, 0);
    EXPECT_TRUE(Hero().isDead);
    // The grave object exists even with graves off, so it can be asked directly; it is just not
    // shown.
    EXPECT_FALSE(Hero().graveScr->IsShown());
}

// Team mode with a single player skips the solo sequence. One frame is enough to be alive again,
// at 0 rather than at the reached checkpoint at 10, and the burst stays hidden. The death is still
// counted, but the team's lives stay at their full number.
TEST_F(LevelTest, ALoneTeamPlayerGoesBackToTheStartAtOnceWithoutGraveOrLostLife) {
    // The mode is static, so it can be set before the level is built and is in force from the
    // level's first frame.
    GameScr::mode = 1;
    Level(Acid());
    MoveHero(10, 0);
    MoveHero(15, 0);
    engine.RunFrames(1);
    EXPECT_FALSE(Hero().isDead);
    EXPECT_FLOAT_EQ(Hero().GetPos().x, 0);
    EXPECT_FALSE(Hero().graveScr->IsShown());
    EXPECT_FALSE(Hero().heroEffects->deathAnim->gameObject()->activeSelf());
    EXPECT_EQ(Gs().GetTeamLive(), MyConst::TEAM_LIVES);
    EXPECT_EQ(Gs().GetDeathCount(), 1);
}

TEST_F(LevelTest, HitsAreIgnoredUnderArmourInvulnerabilityAndJustAfterAnAcceptedOne) {
    struct Case {
        int armor;
        int damage;
        bool invulnerable;
        bool dies;
    };
    // Damage has to exceed the armour: 3 against 3 is ignored, 4 against 3 kills. With no armour a
    // hit of 1 kills, unless the hero is invulnerable.
    const Case cases[] = {
        {3, 3, false, false}, {3, 4, false, true}, {0, 1, true, false}, {0, 1, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.armor << " vs " << c.damage << (c.invulnerable ? " inv" : ""));
        Level(Acid());
        HeroScr& hs = *Hero().hs;
        hs.SetArmor(c.armor);
        hs.isInvulnerability = c.invulnerable;
        hs.takeHit(c.damage);
        EXPECT_EQ(hs.isDead, c.dies);
        // The flag goes up only with a hit that was accepted, so an ignored hit must leave it
        // down. Eight frames later it is down in each case.
        EXPECT_EQ(hs.forgetInv, c.dies);
        EXPECT_EQ(Gs().haveDied, c.dies);
        engine.RunFrames(8);
        EXPECT_FALSE(hs.forgetInv);
    }
}

// A later call replaces the earlier end even when that makes the protection shorter. The first
// call would last until 2 s, the second, made at 1 s, ends it at about 1.5 s.
TEST_F(LevelTest, TheLatestInvulnerabilityEndWinsAndItsEndReChecksTheHazards) {
    Level(Acid());
    HeroScr& hs = *Hero().hs;
    hs.SetInvulnerability(2);
    EXPECT_TRUE(hs.shineGo->activeSelf());
    Seconds(1);
    hs.SetInvulnerability(0.5f);
    MoveHero(15, 0);      // in the acid, protected
    engine.RunFrames(24); // 0.43 s after the second call, 1.47 s after the first
    EXPECT_TRUE(hs.isInvulnerability);
    EXPECT_FALSE(Hero().isDead);
    // Six more frames pass the 0.5 s of the second call but not the 2 s of the first, so the
    // protection can only have ended by the later call.
    engine.RunFrames(6);
    EXPECT_FALSE(hs.isInvulnerability);
    EXPECT_FALSE(hs.shineGo->activeSelf());
    EXPECT_TRUE(Hero().isDead); // still in the acid when it ended

    // Super protection does not run out with the timer. A full second in the acid is five times
    // the 0.2 s asked for, yet the hero lives and stays invulnerable.
    Level(Acid());
    Hero().hs->SetSuper(true);
    Hero().hs->SetInvulnerability(0.2f);
    MoveHero(15, 0);
    Seconds(1);
    EXPECT_FALSE(Hero().isDead);
    EXPECT_TRUE(Hero().hs->isInvulnerability);
}

// The win reuses the death burst object, so both effects share one deathAnim. Winning also hides
// the hero, as a death does, but sets isWin.
TEST_F(LevelTest, AWinHappensOnceAndSendsTheBurstUpInOneColour) {
    Level(FourCheckpoints());
    MoveHero(30, 0);
    ASSERT_TRUE(Hero().isWin);
    EXPECT_FALSE(Hero().hero->activeSelf());
    DeathAnimScr& effect = *Hero().heroEffects->deathAnim;
    EXPECT_TRUE(effect.gameObject()->activeSelf());
    Seconds(1);
    auto pieces = effect.body->transform()->Children();
    // Without this check an effect with no pieces would pass, since the loop below would have
    // nothing to look at.
    ASSERT_FALSE(pieces.empty());
    for (qx::Transform* t : pieces)
        EXPECT_GT(t->gameObject()->GetComponent<qx::Rigidbody2D>()->velocity().y, 14)
            << t->gameObject()->name;
    // The position is remembered so that a second Win can be shown to leave the running effect
    // where it is.
    const qx::Vector3 before = effect.transform()->position();
    Hero().Win();
    EXPECT_EQ(effect.transform()->position().x, before.x);
}

// The curtain stays off for the first 14 frames after the death and is on by frame 20, while the
// hero is still dead. The respawn therefore happens behind it.
TEST_F(LevelTest, ASoloDeathClosesAndOpensTheScreenBeforeTheRespawn) {
    Level(Acid());
    ASSERT_TRUE(GameUIScr::instance && GameUIScr::instance->goOpenClose);
    qx::GameObject& curtain = *GameUIScr::instance->goOpenClose;
    // Switched off by hand first, so that finding it active later can only come from the death.
    curtain.SetActive(false);
    MoveHero(15, 0);
    engine.RunFrames(14);
    EXPECT_FALSE(curtain.activeSelf());
    engine.RunFrames(6);
    EXPECT_TRUE(curtain.activeSelf());
    EXPECT_TRUE(Hero().isDead);
}

// Builds a small chapter by hand instead of using the level fixture. Stage 1 is the checkpoint at
// 10 × 1 = 10, so a hero killed at 14 has to come back at 10.
TEST(StoryDeath, TheChapterRestoresTheLevelAndSendsTheHeroBackToItsCheckpoint) {
    TempDataFolder data;
    qx::LogCapture log;
    // This id is static and may hold a value from an earlier test, so it is cleared before the
    // chapter starts.
    SaveManager::check_point_ID_when_continue = -1;
    {
        // The engine has its own block so that it is gone before the static game type is set back
        // at the end.
        qx::Engine engine;
        qx::GameObject* controller = engine.CreateGameObject("GameController");
        qx::GameObject* list = engine.CreateGameObject("checkPointsList", controller->transform());
        for (int i = 0; i < 2; ++i) {
            qx::GameObject* cp =
                engine.CreateGameObject(std::string("cp").append(std::to_string(i)), list->transform());
            cp->transform()->SetPosition({10.f * i, 0, 0});
            cp->AddComponent<CheckPointScr>();
        }
        // The two checkpoints are placed before the chapter and level scripts are added, so both
        // scripts find a complete list when they start.
        controller->AddComponent<StoryScr>();
        controller->AddComponent<GameScr>();
        engine.RunFrames(2);
        ASSERT_EQ(GameScr::gameType, MyConst::MAP_TYPE_STORY);
        PlayerGOscr& p = *PlayerGOscr::instance;
        p.setStage(1);
        p.hs->setPosTo({14, 0, 0});
        p.hs->takeHit(1);
        EXPECT_TRUE(p.isDead);
        EXPECT_FALSE(p.graveScr->IsShown()); // no graves in chapters
        EXPECT_EQ(GameScr::instance->GetDeathCount(), 1);
        EXPECT_TRUE(p.heroEffects->deathAnim->gameObject()->activeSelf());
        engine.RunFrames(40);
        EXPECT_FALSE(p.isDead);
        EXPECT_FALSE(p.hs->isDead);
        EXPECT_FLOAT_EQ(p.GetPos().x, 10);
        EXPECT_TRUE(p.hero->activeSelf());
        EXPECT_FALSE(p.heroEffects->deathAnim->gameObject()->activeSelf()); // the chapter's burst hid itself
    }
    GameScr::gameType = MyConst::MAP_TYPE_CM;
}

// Hands a running hero from one player object to another: position, facing, speed, stage, flying
// state and id all have to arrive.
TEST_F(LevelTest, ANewPlayerObjectTakesOverTheOldOnesHero) {
    Level(FourCheckpoints());
    PlayerGOscr& old = Hero();
    MoveHero(10, 0);
    old.hs->setPosTo({12, 3, 0});
    old.SetState(1); // the flying form starts facing right: turned after it
    old.hms->SetTurn(-1.f);
    old.hms->setMainProp({4, -2});
    // The new object is made at the origin, so the position of 12, 3 can only come from
    // CopyPlayer. The old object must still exist then, and its id is read once more at the end.
    auto* fresh = engine.Instantiate("PlayerGO", qx::Vector3{0, 0, 0})->GetComponent<PlayerGOscr>();
    fresh->AttachView(0, qx::kNoActor);
    fresh->CopyPlayer(old, true);
    EXPECT_EQ(PlayerGOscr::instance.get(), fresh);
    EXPECT_FLOAT_EQ(fresh->GetPos().x, 12);
    EXPECT_FLOAT_EQ(fresh->GetPos().y, 3);
    EXPECT_LT(fresh->hms->GetTurn().x, 0);
    EXPECT_EQ(fresh->hms->getMainProp(), (qx::Vector2{4, -2}));
    EXPECT_EQ(fresh->stage, 1);
    EXPECT_EQ(fresh->state, 1);
    EXPECT_EQ(fresh->id, old.id);
}
