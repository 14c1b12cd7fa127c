/*
 * Checks a music box that drives two looping players, a main track and an idle track on a child
 * object, through switching, pausing, swapping and fading. Each test builds the box from JSON,
 * calls it or changes the globals it obeys, then advances the engine, because fades and pitch
 * changes move a little per step. `MyConst::isMusic` gates playback, while `GameScr::gameType` and
 * the hero's movement decide whether the idle track takes over. The tests for idleness set the
 * game type and create the hero before the box.
 */
#include "presentation/sound/MyMusicBox.h"

#include <nlohmann/json.hpp>

#include "SoundFixture.h"
#include "gameplay/GameScr.h"
#include "gameplay/PlayerGOscr.h"

using nlohmann::json;

namespace {

class MusicBoxTest : public SoundTest {
protected:
    // `gameType` is static and outlives the fixture, so it's put back for whichever test runs
    // next.
    ~MusicBoxTest() override { GameScr::gameType = 0; }
    // Main track at volume 1, idle track at `idle`.
    MyMusicBox* Box(float idle = 0.f, json extra = json::object()) {
        json box = {{"type", "MyMusicBox"}};
        // Keys in `extra` are laid over the component's own, so a caller can add fields such as
        // `smoothStart` or replace existing ones.
        box.update(extra);
        json music = {{"name", "music"},
                      {"components", {{{"type", "AudioSource"}, {"clip", "one"}, {"loop", true}}, box}},
                      {"children", {{{"name", "idle"}, {"components", {{{"type", "AudioSource"}, {"clip", "one"}, {"loop", true}, {"volume", idle}}}}}}}};
        return engine.InstantiateJson(music, "test")->GetComponent<MyMusicBox>();
    }
    // The hero is published through the static `instance`; the box is never handed a reference to
    // it by these tests.
    qx::GameObject* Hero() {
        auto* go = engine.CreateGameObject("player");
        PlayerGOscr::instance = go->AddComponent<PlayerGOscr>();
        return go;
    }
    void Walk(qx::GameObject* hero, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The move comes before the step, so each stepped frame sees a changed position. Ten
            // frames cover one unit.
            hero->transform()->SetPosition(hero->transform()->position() + qx::Vector3{0.1f, 0, 0});
            engine.Step();
        }
    }
};

} // namespace

TEST_F(MusicBoxTest, BothTracksFollowTheMusicSwitch) {
    MyMusicBox* box = Box();
    EXPECT_EQ(MyMusicBox::instance.get(), box);
    EXPECT_TRUE(box->aus->isPlaying());
    EXPECT_TRUE(box->ausStay->isPlaying());
    EXPECT_EQ(box->ausStay->gameObject()->name, "idle");
    MyConst::isMusic = false;
    // Flipping the flag alone doesn't stop the players; `Refresh` applies it to both.
    box->Refresh();
    EXPECT_FALSE(box->aus->isPlaying());
    EXPECT_FALSE(box->ausStay->isPlaying());
    // With music off these three calls must change nothing: the volume stays 1, neither 0.5 from
    // `Play`, 0.3 from `ChangeVolume` nor a half from `Pause`.
    box->Play(0.5f);
    box->ChangeVolume(0.3f);
    box->Pause();
    EXPECT_FALSE(box->aus->isPlaying());
    EXPECT_FLOAT_EQ(box->aus->volume, 1.f) << "music off leaves the tracks alone";
    MyConst::isMusic = true;
    box->Play(0.5f);
    EXPECT_TRUE(box->aus->isPlaying());
    EXPECT_FLOAT_EQ(box->aus->volume, 0.5f);
    // From 0.5 down to 0 at 0.1 a step takes five steps, so ten frames leave room to spare.
    box->ChangeVolume(0.f, 0.1f);
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(box->aus->volume, 0.f) << "0.1 per physics step";

    MyConst::isMusic = false;
    auto* silent = Box(0.f, {{"smoothStart", true}});
    EXPECT_FALSE(silent->aus->isPlaying()) << "created with music off: nothing plays";
}

// Pausing halves both volumes at once but lowers the pitch gradually, by 0.01 a frame down to 0.5;
// resuming runs the same way back.
TEST_F(MusicBoxTest, PauseSlowsAndHalvesResumeRestores) {
    MyMusicBox* box = Box(0.4f);
    box->Pause();
    EXPECT_FLOAT_EQ(box->aus->volume, 0.5f);
    EXPECT_FLOAT_EQ(box->ausStay->volume, 0.2f);
    qx::Time::timeScale = 0;  // the game's pause: the pitch still moves, per frame
    // 24 frames plus the step made by `Pause` are 25 steps of 0.01, which brings the pitch from 1
    // to 0.75. Another 30 would pass 0.5, so the next check shows that it stops there.
    engine.RunFrames(24);  // the first step came with the pause itself
    EXPECT_NEAR(box->aus->pitch, 0.75f, 1e-4);
    EXPECT_NEAR(box->ausStay->pitch, 0.75f, 1e-4);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(box->aus->pitch, 0.5f);
    box->Resume();
    EXPECT_FLOAT_EQ(box->aus->volume, 1.f);
    EXPECT_FLOAT_EQ(box->ausStay->volume, 0.4f);
    engine.RunFrames(50);
    EXPECT_FLOAT_EQ(box->aus->pitch, 1.f);

    // A resume cancels a pause still under way, and a pause taken in silence resumes the main track.
    box->aus->volume = 0;
    box->ausStay->volume = 0;
    box->Pause();
    // The pitch is only about 0.1 down when `Resume` comes, so 15 frames are enough to climb back.
    // A pause still at work would hold it below 1.
    engine.RunFrames(10);
    box->Resume();
    engine.RunFrames(15);
    EXPECT_NEAR(box->aus->pitch, 1.f, 1e-4);
    EXPECT_FLOAT_EQ(box->aus->volume, 1.f);
    EXPECT_FLOAT_EQ(box->ausStay->volume, 0.f);
}

TEST_F(MusicBoxTest, RestartSwapAndSmoothChange) {
    MyMusicBox* box = Box();
    engine.RunFrames(20);
    EXPECT_GT(box->aus->time(), 0.f);
    box->RestartMusic();
    EXPECT_EQ(box->aus->time(), 0.f);
    EXPECT_EQ(box->ausStay->time(), 0.f);

    auto* boss = engine.CreateGameObject("boss")->AddComponent<qx::AudioSource>();
    boss->clip = qx::AudioClips::Get("one");
    boss->loop = true;
    // Kept before the swap, because `box->aus` names the new track as soon as `ChangeMusicSmooth`
    // returns, while the old one is still fading.
    qx::AudioSource* old = box->aus.get();
    box->ChangeMusicSmooth(boss);
    EXPECT_EQ(box->aus.get(), boss);
    EXPECT_TRUE(boss->isPlaying());
    // Both volumes move 0.02 a step, so 24 frames give about half. The tolerance of 0.021 covers
    // one step more or less.
    engine.RunFrames(24);
    EXPECT_NEAR(old->volume, 0.5f, 0.021f);
    EXPECT_NEAR(boss->volume, 0.5f, 0.021f);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(boss->volume, 1.f);
    EXPECT_FALSE(old->isPlaying()) << "the faded track is stopped";
    EXPECT_FLOAT_EQ(old->volume, 1.f) << "and set back to full volume";

    // This swap has no fade: one track stops and the other starts within the call.
    box->ChangeMusic(old);
    EXPECT_FALSE(boss->isPlaying());
    EXPECT_TRUE(old->isPlaying());
    MyConst::isMusic = false;
    box->ChangeMusic(boss);
    EXPECT_FALSE(old->isPlaying()) << "with music off the old track still stops";
    EXPECT_EQ(box->aus.get(), boss);
    EXPECT_FALSE(boss->isPlaying());
}

TEST_F(MusicBoxTest, ChallengeLevelsFadeToTheIdleTrackAfterAMinuteStill) {
    GameScr::gameType = MyConst::MAP_TYPE_CM;
    qx::GameObject* hero = Hero();
    MyMusicBox* box = Box();
    // 40 s and 19.9 s of standing make 59.9 s, just short of the minute. The walk between them
    // interrupts the count without resetting it, and 0.2 s more goes over.
    Seconds(40);
    Walk(hero, 10);
    Seconds(19.9f);
    EXPECT_EQ(box->state, MyMusicBox::STATE_MAIN) << "still time adds up over separate still periods";
    EXPECT_FLOAT_EQ(box->aus->volume, 1.f);
    Seconds(0.2f);
    EXPECT_EQ(box->state, MyMusicBox::STATE_TO_IDLE);
    EXPECT_LT(box->aus->volume, 1.f);
    EXPECT_GT(box->ausStay->volume, 0.f);
    // At 0.002 a step a full fade needs 500 steps, which fits into these 9 s.
    Seconds(9);
    EXPECT_FLOAT_EQ(box->aus->volume, 0.f) << "a full fade takes about 8.3 s";
    EXPECT_FLOAT_EQ(box->ausStay->volume, 1.f);

    // One moved frame is enough to turn the fade round. The way back takes as long as the way out:
    // it's unfinished after 4 s and done after 9 s.
    Walk(hero, 1);
    EXPECT_EQ(box->state, MyMusicBox::STATE_BACK);
    EXPECT_NEAR(box->aus->volume, 0.002f, 1e-6) << "the first step back in the same frame";
    Seconds(4);
    EXPECT_EQ(box->state, MyMusicBox::STATE_BACK) << "a fade back goes on while the hero stands";
    Seconds(5);
    EXPECT_EQ(box->state, MyMusicBox::STATE_MAIN);
    EXPECT_FLOAT_EQ(box->aus->volume, 1.f);
    EXPECT_FLOAT_EQ(box->ausStay->volume, 0.f);
}

TEST_F(MusicBoxTest, OtherLevelsNeverFadeByIdleness) {
    GameScr::gameType = MyConst::MAP_TYPE_STORY;
    Hero();
    MyMusicBox* box = Box(0.3f);
    // Longer than the minute that starts the fade on a challenge level, with a hero present and
    // still, so only the game type holds it back.
    Seconds(70);
    EXPECT_EQ(box->mode, 1);
    EXPECT_FLOAT_EQ(box->aus->volume, 1.f);
    EXPECT_FLOAT_EQ(box->ausStay->volume, 0.3f) << "the idle track keeps its template volume";
}
