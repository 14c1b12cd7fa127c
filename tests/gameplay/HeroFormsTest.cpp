// The hero's forms, the flying look, emotes, labels and the player's sounds.
#include "foundation/MyFunc.h"
#include "gameplay/AnimatorControllerScr.h"
#include "gameplay/DeathAnimScr.h"
#include "gameplay/FlyModeScr.h"
#include "gameplay/HeroEffects.h"
#include "gameplay/HeroOnlineScr.h"
#include "gameplay/HubFixture.h"
#include "gameplay/LevelFixture.h"
#include "gameplay/MindScr.h"
#include "gameplay/PlayerSoundScr.h"
#include "menus/HeroSkinBodyInGame.h"
#include "platform/audio/AudioSource.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace {
std::vector<std::string> Plain() {
    return {kHeader, "2;1;0;0;1;1;;", "2;2;40;0;1;1;;"};
}
} // namespace

TEST_F(LevelTest, FormsSwitchThePicturesAndADashRestartsItsEffect) {
    Level(Plain());
    AnimatorControllerScr& acs = *Hero().animCS;
    // The first argument picks the form: 0 walks, 1 flies, 2 dashes, 3 is the hook marker and 4
    // the run. The flag switches forms 3 and 4 on or off, and the position places the marker, so
    // form 3 with false hides it whatever the position.
    acs.SetOfflineForm(1, {}, false);
    EXPECT_TRUE(acs.flyImage->activeSelf());
    EXPECT_FALSE(acs.heroImage->activeSelf());
    acs.SetOfflineForm(0, {}, false);
    EXPECT_FALSE(acs.flyImage->activeSelf());
    EXPECT_TRUE(acs.heroImage->activeSelf());
    acs.SetOfflineForm(3, {7, 2, 0}, true);
    EXPECT_TRUE(acs.hookMain->activeSelf());
    EXPECT_FLOAT_EQ(acs.hookSt->transform()->position().x, 7);
    acs.SetOfflineForm(3, {}, false);
    EXPECT_FALSE(acs.hookMain->activeSelf());
    acs.SetOfflineForm(4, {}, true);
    // The animator gets one frame to take the flag over before its parameter and state are read.
    engine.RunFrames(1);
    EXPECT_TRUE(acs.anim->GetBool("isRun"));
    EXPECT_EQ(acs.anim->GetCurrentAnimatorStateInfo().name, "HeroRun");
    // An unknown number leaves only a log line.
    acs.SetOfflineForm(9, {}, true);
    EXPECT_TRUE(log.Contains("no form 9"));

    // The dash effect hides itself after 0.25 s; a second dash at 0.2 s starts it again.
    acs.SetOfflineForm(2, {}, false);
    engine.RunFrames(12);
    acs.SetOfflineForm(2, {}, false);
    // At 60 frames a second this is 0.4 s after the first dash but only 0.2 s after the second.
    // Had the second dash not restarted the count, the effect would have been gone at 0.25 s. Six
    // more frames make 0.3 s, past the limit.
    engine.RunFrames(12);
    EXPECT_TRUE(acs.dashAnim->activeSelf());
    engine.RunFrames(6);
    EXPECT_FALSE(acs.dashAnim->activeSelf());
    acs.SetFormOther(1, {}, false); // offline: nobody to tell, nothing changes here
    EXPECT_TRUE(acs.heroImage->activeSelf());
}

TEST_F(LevelTest, TheFlightShowsItsEndFromTwoAndAHalfSecondsLeftAndARefreshStartsAgain) {
    Level(Plain());
    Hero().animCS->SetOfflineForm(1, {}, false);
    FlyModeScr& fly = *Hero().animCS->flyImage->GetComponent<FlyModeScr>();
    fly.RefreshTime();
    auto state = [&] { return fly.anim->GetCurrentAnimatorStateInfo().name; };
    // The counts stand on either side of the change: 146 frames leave 5 - 2.43 = 2.57 s of flight,
    // and 152 frames leave 2.47 s, just under the 2.5.
    engine.RunFrames(146); // 2.43 s
    EXPECT_EQ(state(), "HeroStay");
    engine.RunFrames(6);
    EXPECT_EQ(state(), "FlyEnd");
    // No frame runs before the next two checks, so the refresh itself has to put back both the
    // picture and the timer. The same 146 and 6 frames then show that the whole time was given
    // again, not just a part.
    fly.RefreshTime();
    EXPECT_EQ(state(), "HeroStay");
    EXPECT_FLOAT_EQ(fly.timer, 5);
    engine.RunFrames(146);
    EXPECT_EQ(state(), "HeroStay");
    engine.RunFrames(6);
    EXPECT_EQ(state(), "FlyEnd");
}

TEST_F(LevelTest, PlayerSoundsPlayByNumberTheDeathWithAFreshPitch) {
    Level(Plain());
    PlayerSoundScr& pss = *Hero().pss;
    std::vector<qx::AudioSource*> s;
    for (int i = 0; i < PlayerSoundScr::SOUND_COUNT; ++i) {
        s.push_back(Hero().gameObject()->AddComponent<qx::AudioSource>());
        // A tenth of a second of silence: 4410 samples at 44100 a second.
        s.back()->clip = qx::AudioClip::Create("sound", std::vector<int16_t>(4410), 1, 44100);
    }
    // Sounds go by slot number, so sources 0, 2 and 8 are wired to the fields that answer to those
    // numbers.
    pss.jumpSound = s[0];
    pss.dieSound = s[2];
    pss.graveBroken = s[8];
    // A fixed seed makes the pitches the same on every run, so the comparison of the first two
    // can't fail by chance.
    qx::Random::Seed(7);
    std::vector<float> pitches;
    for (int k = 0; k < 3; ++k) {
        pss.playSound(2, true);
        pitches.push_back(s[2]->pitch);
        EXPECT_GE(s[2]->pitch, 0.7f);
        EXPECT_LE(s[2]->pitch, 1.3f);
    }
    EXPECT_NE(pitches[0], pitches[1]);
    EXPECT_EQ(s[2]->PlayCount(), 3);
    pss.playSound(0, true);
    EXPECT_EQ(s[0]->PlayCount(), 1);
    // The random pitch belongs to the death sound; the jump keeps its pitch of 1.
    EXPECT_FLOAT_EQ(s[0]->pitch, 1);
    pss.StopSound(0);
    EXPECT_FALSE(s[0]->isPlaying());

    Hero().hs->setPosTo({200, 0, 0}); // out of view: only the sounds that play anyway
    // With true a sound plays only while the hero is in view, with false it plays anyway. Count 0
    // therefore stays at 1 from the earlier play, while count 8 goes up.
    pss.playSound(0, true);
    pss.playSound(8, false);
    EXPECT_EQ(s[0]->PlayCount(), 1);
    EXPECT_EQ(s[8]->PlayCount(), 1);
    // The sound setting silences even a sound that ignores the view. It is shared by all tests, so
    // it goes back on before anything else runs.
    MyConst::isSound = false;
    pss.playSound(8, false);
    MyConst::isSound = true;
    EXPECT_EQ(s[8]->PlayCount(), 1);
    for (int bad : {9, -1}) {
        // Cleared on each pass, so that each number has to log its own refusal.
        log.Clear();
        pss.playSound(bad, false);
        EXPECT_TRUE(log.Contains("no sound"));
    }
    log.Clear();
    // Number 8 can be played but not stopped: StopSound refuses it with the same log line.
    pss.StopSound(8);
    EXPECT_TRUE(log.Contains("no sound"));
}

TEST_F(LevelTest, AnOfflineEmoteShowsAtOnceAndOnlyKnownNumbersShow) {
    Level(Plain());
    MindScr& mind = *Hero().mindScr;
    Hero().callToSay(3);
    EXPECT_TRUE(mind.gameObject()->activeSelf());
    EXPECT_EQ(mind.mindSr->sprite, mind.mindSprites[3]);
    // The size is the first number past the end. The refusal returns false and leaves the sprite
    // of emote 3 in place.
    EXPECT_FALSE(mind.setId(static_cast<int>(mind.mindSprites.size())));
    EXPECT_EQ(mind.mindSr->sprite, mind.mindSprites[3]);
    Seconds(3);
    EXPECT_FALSE(mind.gameObject()->activeSelf()); // the bubble hides itself
    EXPECT_EQ(Hero().nickText->text, "");          // no room: no name
}

class LabelHubTest : public HubFixture {};

TEST_F(LabelHubTest, NicknamesEmotesAndTheirLimitsInARoom) {
    hubtest::Client& a = Join();
    hubtest::Client& b = Join();
    a.Use();
    PlayerGOscr& copy = *a.gs->GetPlayerGo(b.Actor());
    EXPECT_EQ(copy.nickText->text, "p2");
    EXPECT_TRUE(copy.nickText->richText);
    MyConst::blockNickNames = true;
    // The setting counts at the moment setPlayer runs: it is switched back before the label is
    // read, and the label still shows the plain name.
    copy.setPlayer(b.Actor());
    MyConst::blockNickNames = false;
    EXPECT_EQ(copy.nickText->text, std::string("Player_").append(std::to_string(b.Actor())));
    // A name drawn wider than 4.8 units loses its formatting (the own label sees a new name at once).
    b.Use();
    b.net->SetNickName("<b>an extremely long nickname for a hero label</b>");
    b.me->setPlayer(b.Actor());
    EXPECT_EQ(b.me->nickText->text, "<b>an extremely long nickname for a hero label</b>");
    // The text keeps its tags, but with rich text off they are drawn as ordinary characters.
    EXPECT_FALSE(b.me->nickText->richText);

    // Emotes: shown on every client; a second one sooner than the sender's interface allows is not.
    b.Use();
    b.me->callToSay(1);
    // Sent in the same frame as emote 1, so it is refused, and both clients must still show sprite
    // 1.
    b.me->callToSay(2);
    Frame(2);
    for (hubtest::Client* c : {&a, &b}) {
        PlayerGOscr& p = *c->gs->GetPlayerGo(b.Actor());
        EXPECT_EQ(p.mindScr->mindSr->sprite, p.mindScr->mindSprites[1]);
    }
    EXPECT_TRUE(log.Contains("too soon"));
    // Over three seconds later the same emote 2 is accepted, which shows that the refusal was
    // about time and not about the number.
    Frame(200);
    b.Use();
    b.me->callToSay(2);
    Frame(2);
    PlayerGOscr& later = *a.gs->GetPlayerGo(b.Actor());
    EXPECT_EQ(later.mindScr->mindSr->sprite, later.mindScr->mindSprites[2]);
}

TEST_F(LevelTest, TheLookTakesItsColoursFromThePreferencesAndPaintsTheEffects) {
    Level(Plain());
    HeroScr& hs = *Hero().hs;
    // With nothing saved yet, the body is white and the pants are black.
    EXPECT_EQ(hs.getBodyColor(), qx::Color::white());
    EXPECT_EQ(hs.getPantsColor(), qx::Color::black());

    MyFunc::saveColor("body", {1, 0, 0, 1});
    MyFunc::saveColor("pants", {0, 0, 1, 1});
    // The saved colours are checked on a newly loaded level, and the hero is fetched again, since
    // hs belongs to the first load.
    Level(Plain());
    HeroSkinBodyInGame& look = *Hero().heroSkinBodyInGame;
    EXPECT_EQ(look.bodySprites.front()->color, qx::Color(1, 0, 0, 1));
    EXPECT_EQ(look.pantsSprites.front()->color, qx::Color(0, 0, 1, 1));
    // The average of the two by channel: red (1 + 0) / 2 and blue (0 + 1) / 2, with the alpha
    // staying 1.
    EXPECT_EQ(Hero().hs->getMidColor(), qx::Color(0.5f, 0, 0.5f, 1));
    // The death burst's pieces wear the same colours.
    DeathAnimScr& burst = *Hero().heroEffects->deathAnim;
    EXPECT_EQ(burst.body->transform()->GetChild(0)->gameObject()->GetComponent<qx::SpriteRenderer>()->color,
              qx::Color(1, 0, 0, 1));
    Hero().hs->SetDashEyes(true);
    EXPECT_EQ(look.eyeSprites.front()->color, qx::Color(0.5f, 0.5f, 0.5f, 1));
    // The alpha of 0.2 is not taken over: both colours come out opaque. The line's colour follows
    // the second argument, the pants.
    Hero().hs->SetColors({0, 1, 0, 0.2f}, {1, 1, 0, 0.2f});
    EXPECT_EQ(look.bodySprites.front()->color, qx::Color(0, 1, 0, 1));
    EXPECT_EQ(Hero().hs->getLineColor(), qx::Color(1, 1, 0, 1));
}

TEST(HeroOnline, ACopyOfTheLabelFollowsOneUnitAboveAndGoesWithTheHero) {
    TempDataFolder data;
    qx::LogCapture log;
    // Declared after the folder and the log, so the engine is destroyed first, while both still
    // exist.
    qx::Engine engine;
    qx::GameObject* label = engine.CreateGameObject("label");
    qx::GameObject* hero = engine.CreateGameObject("hero");
    auto* online = hero->AddComponent<HeroOnlineScr>();
    online->nickName = label;
    engine.RunFrames(1);
    ASSERT_TRUE(online->label);
    // The given label serves as a pattern: the component follows a copy and not the object itself.
    EXPECT_NE(online->label.get(), label);
    hero->transform()->SetPosition({3, 4, 0});
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(online->label->transform()->position().x, 3);
    EXPECT_FLOAT_EQ(online->label->transform()->position().y, 5);
    // Held separately because the component goes with the hero and can't be asked afterwards. The
    // reference turns false once its object is destroyed.
    qx::Ref<qx::GameObject> copy = online->label;
    engine.Destroy(hero);
    engine.RunFrames(2);
    EXPECT_FALSE(copy);
}
