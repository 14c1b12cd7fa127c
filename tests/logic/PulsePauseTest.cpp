// The clock and the delay relay.
#include "foundation/MyFunc.h"
#include "logic/LogicFixture.h"
#include "logic/PulseTriggerBlock.h"
#include "logic/TriggerPause.h"
#include "platform/Time.h"

namespace {
const float kStep = qx::Time::fixedDeltaTime;
} // namespace

TEST_F(LogicTest, APulseComesOnlyWhenTheTimeIsStrictlyGreaterAndTheRemainderCarries) {
    struct Case {
        float cycle;
        int steps, pulses;
    } cases[] = {
        {2 * kStep, 2, 0},                    // equal after two steps: not yet
        {2 * kStep, 3, 1}, {2 * kStep, 5, 2}, // the carried step makes every second step a pulse
        {0, 4, 4},                            // every step
        {-1, 3, 3},        {0.5f, 29, 0},     {0.5f, 59, 1}, {0.5f, 62, 2},
    };
    Logic({"38;20;30;30;1;1;;¶;1;100;¶;", Decoration(100)});
    auto* pulse = Block<PulseTriggerBlock>("20");
    FireProbe* probe = Probe("100");
    for (const Case& c : cases) {
        pulse->cycleTime = c.cycle;
        pulse->time = 0;
        probe->fired = 0;
        engine.RunFrames(c.steps);
        EXPECT_EQ(probe->fired, c.pulses) << c.cycle << " over " << c.steps;
    }
    // A period of 0 keeps nothing back that would later burst out under a longer period.
    pulse->cycleTime = 0;
    engine.RunFrames(120);
    pulse->cycleTime = 1;
    probe->fired = 0;
    engine.RunFrames(30);
    EXPECT_EQ(probe->fired, 0);
}

TEST_F(LogicTest, ASwitchedOffPulseKeepsItsTimeAndARestartAddsOneDelayedPulse) {
    Logic({"38;20;30;30;1;1;;¶;1;100;¶;", Decoration(100)});
    auto* pulse = Block<PulseTriggerBlock>("20");
    FireProbe* probe = Probe("100");
    pulse->time = 0;
    engine.RunFrames(30);
    pulse->gameObject()->SetActive(false);
    engine.RunFrames(120);
    EXPECT_EQ(probe->fired, 0);
    EXPECT_NEAR(pulse->time, 0.5f, 1e-4f);
    pulse->gameObject()->SetActive(true);
    engine.RunFrames(31);
    EXPECT_EQ(probe->fired, 1);
    // 0.3 s after that pulse a restart schedules one more 0.3 s later; the regular one still comes.
    engine.RunFrames(18);
    Gs().RespawnFromStage();
    probe->fired = 0;
    engine.RunFrames(20);
    EXPECT_EQ(probe->fired, 1);
    engine.RunFrames(25);
    EXPECT_EQ(probe->fired, 2);
}

TEST_F(LogicTest, PulseAndPauseParametersRoundTripThroughASnapshotRestore) {
    Logic({"38;20;30;30;1;1;;¶;0.75;100;¶;", "47;21;30;30;1;1;;¶;2;§;100;¶;", Decoration(100)});
    auto* pulse = Block<PulseTriggerBlock>("20");
    auto* pause = Block<TriggerPause>("21");
    pulse->SetParameters(pulse->GetParameters(), 0);
    pause->SetParameters(pause->GetParameters(), 0);
    EXPECT_EQ(pulse->cycleTime, 0.75f);
    EXPECT_EQ(pulse->param_setters, (std::vector<std::string>{"100"}));
    EXPECT_EQ(pause->time, 2.f);
    EXPECT_EQ(pause->param, (std::vector<std::string>{"100"}));
    ASSERT_EQ(pause->goList.size(), 1u);
}

TEST_F(LogicTest, EachPauseFiringRelaysOnItsOwnDelayAndARestartDropsThePendingOnes) {
    Logic({"47;21;30;30;1;1;;¶;2;§;100;¶;", Decoration(100)});
    auto* pause = Block<TriggerPause>("21");
    FireProbe* probe = Probe("100");
    for (int i = 0; i < 3; ++i) {
        pause->DoIt();
        engine.RunFrames(18); // 0.3 s apart
    }
    engine.RunFrames(120 - 54 - 2);
    EXPECT_EQ(probe->fired, 0);
    engine.RunFrames(4);
    EXPECT_EQ(probe->fired, 1);
    engine.RunFrames(18);
    EXPECT_EQ(probe->fired, 2);
    engine.RunFrames(18);
    EXPECT_EQ(probe->fired, 3);

    pause->DoIt();
    pause->DoIt();
    engine.RunFrames(60);
    Gs().RespawnFromStage();
    engine.RunFrames(120);
    EXPECT_EQ(probe->fired, 3);

    // Off when fired, on again before the delay ends: the relay happens.
    pause->DoIt();
    pause->gameObject()->SetActive(false);
    engine.RunFrames(60);
    pause->gameObject()->SetActive(true);
    engine.RunFrames(70);
    EXPECT_EQ(probe->fired, 4);
}

TEST_F(LogicTest, AZeroDelayPauseThatFiresItselfTripsItsGuardAfterAHundredReentries) {
    // The pause block fires the probe, then itself.
    Logic({"47;21;30;30;1;1;;¶;0;100;21;¶;", Decoration(100)});
    auto* pause = Block<TriggerPause>("21");
    FireProbe* probe = Probe("100");
    pause->DoIt();
    // The first firing and a hundred re-entries relay at once, the 101st re-entry too and switches
    // the delay; the next one waits.
    EXPECT_EQ(probe->fired, 102);
    EXPECT_EQ(pause->GetParameters(), (std::vector<std::string>{MyFunc::ToString(0.1f)}));
    engine.RunFrames(8);
    EXPECT_EQ(probe->fired, 103);
    engine.RunFrames(6);
    EXPECT_EQ(probe->fired, 104);
    EXPECT_FALSE(log.Contains("is cut"));
}
