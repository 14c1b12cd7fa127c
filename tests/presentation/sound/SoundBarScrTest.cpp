/*
 * Checks a sound bank that plays the audio sources of its children by number. The fixture builds a
 * bank of four children, one of them without a player, and the tests start sounds through the bank
 * and then look at the players directly. `MyConst::isSound` is read when a sound is asked for, so
 * its value at the moment of the call decides, not its value when a delayed sound is due. Timed
 * stops, delays and swings need engine time to pass, which `Seconds` supplies.
 */
#include "presentation/sound/SoundBarScr.h"

#include <nlohmann/json.hpp>

#include "SoundFixture.h"
#include "presentation/sound/MySwingVolumeScr.h"

using nlohmann::json;

namespace {

class SoundBarTest : public SoundTest {
protected:
    // Children: 0 "a", 1 "b", 2 "mute" (no player), 3 "c".
    SoundBarScr* Bank(const char* name = "bank") {
        // With `player` false the component list stays an empty array, so the child takes up a
        // position but has nothing to play.
        auto child = [](const char* n, bool player) {
            json c = {{"name", n}, {"components", json::array()}};
            if (player) c["components"].push_back({{"type", "AudioSource"}, {"clip", "one"}});
            return c;
        };
        json node = {{"name", name},
                     {"components", {{{"type", "SoundBarScr"}}}},
                     {"children", {child("a", true), child("b", true), child("mute", false), child("c", true)}}};
        return engine.InstantiateJson(node, "test")->GetComponent<SoundBarScr>();
    }
    // The index isn't checked here, so it must lie inside `aus`.
    static qx::AudioSource* At(SoundBarScr* bank, int i) { return bank->aus[static_cast<size_t>(i)].get(); }
};

} // namespace

TEST_F(SoundBarTest, NumbersAreChildPositionsAndMissingPlayersAreLogged) {
    SoundBarScr* first = Bank("first");
    SoundBarScr* bank = Bank();
    EXPECT_EQ(SoundBarScr::instance.get(), bank) << "the bank created last";
    // Three players but four slots: the child without one keeps its place, which is why number 3
    // still means "c".
    ASSERT_EQ(bank->aus.size(), 4u);
    bank->play(3);
    EXPECT_TRUE(At(bank, 3)->isPlaying());
    EXPECT_EQ(At(bank, 3)->gameObject()->name, "c");
    EXPECT_FALSE(At(bank, 0)->isPlaying());
    EXPECT_FALSE(At(first, 3)->isPlaying());
    EXPECT_TRUE(log.Lines().empty());

    // A slot without a player, one past the end and one below zero. The log is cleared on each
    // pass so that the message found belongs to that number.
    for (int bad : {2, 4, -1}) {
        log.Clear();
        bank->play(bad);
        EXPECT_TRUE(log.Contains("SoundBarScr ERROR")) << bad;
    }
    // A list given by the template is kept as it is.
    json node = {{"name", "listed"},
                 {"components", {{{"type", "SoundBarScr"}, {"aus", {"b"}}}}},
                 {"children", {{{"name", "a"}, {"components", {{{"type", "AudioSource"}}}}},
                               {{"name", "b"}, {"components", {{{"type", "AudioSource"}}}}}}}};
    auto* listed = engine.InstantiateJson(node, "test")->GetComponent<SoundBarScr>();
    // The list names one child, so number 0 is "b" although "b" stands second among the children.
    ASSERT_EQ(listed->aus.size(), 1u);
    EXPECT_EQ(At(listed, 0)->gameObject()->name, "b");
}

TEST_F(SoundBarTest, SoundOffSilencesEveryPlayButSolo) {
    SoundBarScr* bank = Bank();
    MyConst::isSound = false;
    bank->play(0);
    bank->play(0, 0.5f);
    bank->play(0, 0.5f, 1.f);
    bank->playTime(0, 1.f);
    bank->playAfter(0, 0.1f);
    bank->playIfNotPlaying(0);
    bank->playSwing(0, 1, 1, 0.2f);
    bank->play(2);
    // Long enough for the 0.1 s delay of `playAfter` to run out, so a sound that was merely
    // postponed would be counted below.
    Seconds(0.5f);
    EXPECT_EQ(At(bank, 0)->PlayCount(), 0);
    EXPECT_FLOAT_EQ(At(bank, 0)->volume, 1.f);
    EXPECT_TRUE(log.Lines().empty()) << "silent and nothing logged, even for a missing number";

    const size_t before = engine.ObjectCount();
    // `playSolo` doesn't ask the switch, so it's heard even here. It plays through a new object,
    // which the object count and the scene-wide search for playing sources both confirm.
    bank->playSolo(1);
    EXPECT_EQ(engine.ObjectCount(), before + 1) << "a copy of the child";
    auto players = engine.FindObjectsOfType<qx::AudioSource>();
    int playing = 0;
    for (auto* p : players) playing += p->isPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 1);
    EXPECT_FALSE(At(bank, 1)->isPlaying()) << "the copy plays, not the bank's own player";
    Seconds(2);
    EXPECT_EQ(engine.ObjectCount(), before + 1) << "the copy stays in the scene";
}

TEST_F(SoundBarTest, VolumeTimedStopsDelaysAndPlayIfNotPlaying) {
    SoundBarScr* bank = Bank();
    // Looping keeps the clip from ending by itself, so a silent player later means that the bank
    // stopped it.
    At(bank, 0)->loop = true;
    bank->play(0, 0.25f, 0.5f);
    EXPECT_FLOAT_EQ(At(bank, 0)->volume, 0.25f);
    // 0.45 s and then 0.55 s lie on either side of the 0.5 s asked for.
    Seconds(0.45f);
    EXPECT_TRUE(At(bank, 0)->isPlaying());
    Seconds(0.1f);
    EXPECT_FALSE(At(bank, 0)->isPlaying()) << "stopped after the given seconds";

    At(bank, 1)->loop = true;
    bank->playTime(1, 0.2f);
    Seconds(0.25f);
    EXPECT_FALSE(At(bank, 1)->isPlaying());

    bank->playAfter(3, 0.5f);
    MyConst::isSound = false;  // asked when called: the delayed sound still comes
    Seconds(0.4f);
    EXPECT_FALSE(At(bank, 3)->isPlaying());
    Seconds(0.2f);
    EXPECT_TRUE(At(bank, 3)->isPlaying());
    MyConst::isSound = true;

    bank->playIfNotPlaying(3);
    bank->playIfNotPlaying(3);
    // The one start is the delayed sound from above; neither call adds to it. A plain `play`
    // starts the clip again regardless and makes it 2.
    EXPECT_EQ(At(bank, 3)->PlayCount(), 1) << "a playing sound is not started again";
    bank->play(3);
    EXPECT_EQ(At(bank, 3)->PlayCount(), 2);
}

TEST_F(SoundBarTest, SwingRisesHoldsAndFallsBackThenStops) {
    SoundBarScr* bank = Bank();
    qx::AudioSource* p = At(bank, 0);
    p->loop = true;
    // The swing starts from this volume and returns to it at the end.
    p->volume = 0.2f;
    // Over 2 s the volume rises to 1 in 0.5 s, holds until 1.5 s and falls in the last 0.5 s. The
    // checks fall at 0.25, 0.55, 1.45, 1.75 and 2.05 s. Half way up is 0.2 + 0.8 / 2 = 0.6.
    bank->playSwing(0, 2.f, 1.f, 0.5f);
    EXPECT_TRUE(p->isPlaying());
    Seconds(0.25f);
    EXPECT_NEAR(p->volume, 0.6f, 0.03f) << "half way up";
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(p->volume, 1.f);
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(p->volume, 1.f) << "held";
    Seconds(0.3f);
    EXPECT_LT(p->volume, 1.f);
    EXPECT_GT(p->volume, 0.2f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(p->volume, 0.2f) << "back where it was";
    EXPECT_FALSE(p->isPlaying()) << "stopped after the whole swing";
    // The swing is run by a component on the player's own object, which stays there and returns to
    // `IDLE`.
    EXPECT_EQ(p->gameObject()->GetComponent<MySwingVolumeScr>()->flag, MySwingVolumeScr::IDLE);
}
