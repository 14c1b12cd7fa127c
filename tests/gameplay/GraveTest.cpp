// Graves offline: the solo player's own grave gives the life token back; effects and quality.
#include "gameplay/GraveDisapear.h"
#include "gameplay/GraveScr.h"
#include "gameplay/HeroEffects.h"
#include "gameplay/LevelFixture.h"
#include "gameplay/PlayerSoundScr.h"
#include "platform/audio/AudioSource.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"

class GraveTest : public LevelTest {
protected:
    // The quality level is static, so the test that lowers it must not affect the next one.
    ~GraveTest() override { MyConst::QUALITY_LEVEL = 0; }

    // Dies at x = 5 with the token held, respawns at the start having spent it.
    GraveScr& DieAtFive() {
        // The second checkpoint is far off at 40, so the hero at 5 is still at stage 0 and
        // respawns at x = 0, away from the grave.
        Level({kHeader, "2;1;0;0;1;1;;", "2;2;40;0;1;1;;"});
        sound = Hero().gameObject()->AddComponent<qx::AudioSource>();
        // A tenth of a second of silence: 4410 samples at 44100 a second. Only the number of plays
        // matters.
        sound->clip = qx::AudioClip::Create("grave", std::vector<int16_t>(4410), 1, 44100);
        Hero().pss->graveBroken = sound;
        MoveHero(5, 0);
        Hero().hs->takeHit(1);
        Seconds(0.6f);
        EXPECT_EQ(Gs().GetTeamLive(), 0);
        return *Hero().graveScr;
    }
    // Null until DieAtFive() has run.
    qx::AudioSource* sound = nullptr;
};

TEST_F(GraveTest, StandingASecondByTheOwnGraveGivesTheTokenBackAndBreaksIt) {
    GraveScr& grave = DieAtFive();
    ASSERT_TRUE(grave.IsShown());
    // The grave is at 5, so this is 2.5 away and the mask must stay at 1.
    MoveHero(2.5f, 0); // farther than 2.3: no count
    Seconds(1.5f);
    EXPECT_TRUE(grave.IsShown());
    EXPECT_FLOAT_EQ(grave._spriteMask->alphaCutoff, 1);
    MoveHero(6, 0);
    Seconds(0.5f);
    EXPECT_TRUE(grave.IsShown());
    // The cutoff falls from 1 as the second runs, so halfway through it is below 0.6 and the grave
    // still stands; 1.1 s in, it has broken.
    EXPECT_LT(grave._spriteMask->alphaCutoff, 0.6f);
    Seconds(0.6f);
    EXPECT_FALSE(grave.IsShown());
    EXPECT_EQ(Gs().GetTeamLive(), 1);
    EXPECT_TRUE(Hero().hs->isInvulnerability);
    EXPECT_EQ(sound->PlayCount(), 1);
    EXPECT_TRUE(Hero().heroEffects->graveDisapear->gameObject()->activeSelf());
    Seconds(2.2f);
    EXPECT_FALSE(Hero().hs->isInvulnerability); // the solo reviver's 2 s
}

TEST_F(GraveTest, AtLowerQualityTheGraveBreaksWithItsSoundButNoPieces) {
    GraveScr& grave = DieAtFive();
    MyConst::QUALITY_LEVEL = 1;
    MoveHero(6, 0);
    Seconds(1.2f);
    EXPECT_FALSE(grave.IsShown());
    EXPECT_EQ(sound->PlayCount(), 1);
    EXPECT_FALSE(Hero().heroEffects->graveDisapear->gameObject()->activeSelf());
}

TEST_F(GraveTest, ACheckpointMoveHidesTheGraveAndAFinalTeamGraveIsBlackAndTurnsPassable) {
    GraveScr& grave = DieAtFive();
    // Reaching a stage hides the grave without reviving anyone.
    Hero().GoToStage(0, false, true);
    EXPECT_FALSE(grave.IsShown());

    GameScr::mode = 1;
    // With lives at -1 in team mode the grave can no longer revive: it turns black and its circle
    // becomes invisible.
    Hero().lives = -1;
    grave.SetTo({5, 0, 0});
    EXPECT_FALSE(grave.CanRevive());
    EXPECT_EQ(grave.graveSR->color, qx::Color::black());
    EXPECT_EQ(grave._circle->color.a, 0);
    EXPECT_FALSE(grave.col->isTrigger());
    // The collider starts out solid and has become a trigger by 7.1 s, while the grave stays
    // visible.
    Seconds(7.1f);
    EXPECT_TRUE(grave.col->isTrigger());
    EXPECT_TRUE(grave.IsShown());
    // Static, so the tests that follow need it back at solo.
    GameScr::mode = 0;
}
