// The stop setter (movers, rotators, pause and sound blocks) and the timed move.
#include "logic/LogicFixture.h"
#include "logic/SetterStandaloneMove.h"
#include "logic/SetterStop.h"
#include "logic/SoundMacro.h"
#include "logic/TriggerPause.h"
#include "mapdata/SetObjScr.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "world/MoveGO.h"
#include "world/RotationGO.h"

#include <cmath>

namespace {
// A looping path mover at speed 4 that also spins at 90 degrees a second.
const char* kSpinningMover = "1;17;0;0;1;1;;M;1;4;0;0;5;0;M;R;90;R;";
} // namespace

TEST_F(LogicTest, TheStopSetterHaltsMoversAndRotatorsAndARespawnRunsThemAtTheirStartSpeeds) {
    Logic({"85;60;30;30;1;1;;¶;17;18;¶;", kSpinningMover, "1;18;0;3;1;1;;R;-45;R;"});
    auto* stop = Block<SetterStop>("60");
    EXPECT_FALSE(stop->GetComponent<qx::SpriteRenderer>()->enabled());
    EXPECT_TRUE(stop->GetParameters().empty());
    ASSERT_EQ(stop->gameObjects.size(), 2u);
    SetObjScr* a = Obj("17")->GetComponent<SetObjScr>();
    SetObjScr* b = Obj("18")->GetComponent<SetObjScr>();
    // Both targets get going first, so the stop acts on objects in motion and not on ones that
    // never started.
    engine.RunFrames(10);
    stop->DoIt();
    EXPECT_EQ(a->bms->speed, 0.f);
    EXPECT_EQ(a->Rotator()->speed, 0.f);
    EXPECT_EQ(b->Rotator()->speed, 0.f);
    engine.RunFrames(1); // the step already under way ends
    // The reference position and angle are taken after that last step; taken before it, the exact
    // comparisons below could fail.
    const qx::Vector3 held = Obj("17")->transform()->position();
    const float angle = Obj("18")->transform()->eulerAngles().z;
    engine.RunFrames(30);
    EXPECT_EQ(Obj("17")->transform()->position().x, held.x);
    EXPECT_EQ(Obj("18")->transform()->eulerAngles().z, angle);

    Gs().RespawnFromStage();
    // The speeds come back as the map gave them, 4, 90 and -45, although the stop had overwritten
    // all three with 0.
    EXPECT_EQ(a->bms->speed, 4.f);
    EXPECT_EQ(a->Rotator()->speed, 90.f);
    EXPECT_EQ(b->Rotator()->speed, -45.f);
    engine.RunFrames(10);
    EXPECT_GT(Obj("17")->transform()->position().x, 0.f);
}

TEST_F(LogicTest, TheStopSetterCancelsAPendingPauseAndSilencesASoundButOnlyByTheFirstSetter) {
    Logic({"85;60;30;30;1;1;;¶;21;22;¶;", "47;21;30;30;1;1;;¶;2;§;100;¶;", "90;22;30;30;1;1;;¶;0;1;1;1;0;¶;",
           Decoration(100), Decoration(101)});
    FireProbe* probe = Probe("100");
    FireProbe* second = Probe("101");
    auto* pause = Block<TriggerPause>("21");
    auto* sound = Block<SoundMacro>("22");
    qx::AudioSource* source = sound->GetComponent<qx::AudioSource>();
    ASSERT_NE(source, nullptr);
    // The record's sound id is 0, so the block plays the source's own clip, and the test has to
    // supply one.
    source->clip = qx::AudioClip::Create("own", std::vector<int16_t>(3000), 1, 600);
    // A pause block behind the sound block: the stop looks at the sound block only.
    auto* behind = Obj("22")->AddComponent<TriggerPause>();
    behind->time = 1;
    behind->goList = {Obj("101")};

    // All three start together. The pause on 21 would fire object 100 after 2 s, the one behind
    // the sound block fires 101 after 1 s, and the stop comes at 0.5 s, before either is due.
    pause->DoIt();
    sound->DoIt();
    behind->DoIt();
    ASSERT_TRUE(source->isPlaying());
    Seconds(0.5f);
    Block<SetterStop>("60")->DoIt();
    EXPECT_FALSE(source->isPlaying());
    // Now 2.5 s have passed, beyond both pauses: 100 was never fired because its pause was
    // cancelled, while 101 was fired once because the stop did not reach the pause behind the
    // sound.
    Seconds(2);
    EXPECT_EQ(probe->fired, 0);
    EXPECT_EQ(second->fired, 1);

    // Without a stop the same pause relays.
    pause->DoIt();
    // Slightly more than the 2 s pause. The count of 1 also confirms that the cancelled run did
    // not fire late.
    Seconds(2.1f);
    EXPECT_EQ(probe->fired, 1);
}

TEST_F(LogicTest, TheStopSetterAddsTargetsOnASecondInitAndAnInactiveOneDoesNothing) {
    Logic({"85;60;30;30;1;1;;¶;17;99;¶;", kSpinningMover, "1;18;0;3;1;1;;R;-45;R;"});
    auto* stop = Block<SetterStop>("60");
    ASSERT_EQ(stop->gameObjects.size(), 1u); // 99 names nothing
    // The new id is added to the resolved targets and does not replace them: 17 from the map plus
    // 18 makes two.
    stop->SetParameters({"18"}, 0);
    stop->Init();
    ASSERT_EQ(stop->gameObjects.size(), 2u);
    // The setter's own object must be active for a fire to count, so 18 keeps its -45 here and
    // stops only once the object is on again.
    Obj("60")->SetActive(false);
    stop->DoIt();
    EXPECT_EQ(Obj("18")->GetComponent<SetObjScr>()->Rotator()->speed, -45.f);
    Obj("60")->SetActive(true);
    stop->DoIt();
    EXPECT_EQ(Obj("17")->GetComponent<SetObjScr>()->bms->speed, 0.f);
    EXPECT_EQ(Obj("18")->GetComponent<SetObjScr>()->Rotator()->speed, 0.f);
    // Object 18 became a target only in play, yet the respawn restores its speed too.
    Gs().RespawnFromStage();
    EXPECT_EQ(Obj("18")->GetComponent<SetObjScr>()->Rotator()->speed, -45.f);
}

TEST_F(LogicTest, ATimedMoveCarriesItsTargetsAlongTheirOwnAxesForItsTime) {
    // The first two parameters are a velocity in the target's own axes and the third is the time
    // in seconds. 2 along x for 1.5 s gives 3; with the target turned by 90 degrees the same move
    // goes 3 up. -1 along y for 2 s gives -2. A time of 0 or below moves nothing.
    struct Case {
        std::string par;
        float angle;
        qx::Vector2 moved;
    } cases[] = {
        {"2;0;1.5;0", 0, {3, 0}}, {"2;0;1.5;0", 90, {0, 3}}, {"0;-1;2;3", 0, {0, -2}},
        {"2;0;0;0", 0, {0, 0}},   {"2;0;-1;0", 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.par + " at " + MyFunc::ToString(c.angle));
        Logic({"86;60;30;30;1;1;;¶;" + c.par + ";31;¶;", "1;31;10;5;1;1;;"});
        auto* move = Block<SetterStandaloneMove>("60");
        EXPECT_FALSE(move->GetComponent<qx::SpriteRenderer>()->enabled());
        qx::Transform* t = Obj("31")->transform();
        t->SetEulerAngles({0, 0, c.angle});
        move->DoIt();
        // Longer than the longest move in the table, 2 s, so every case has ended by itself.
        Seconds(3);
        EXPECT_FALSE(move->isRunnning);
        // At 60 frames a second a speed of 2 covers about 0.033 per frame, so the tolerance of
        // 0.05 allows for one frame more or less.
        EXPECT_NEAR(t->position().x, 10 + c.moved.x, 0.05f);
        EXPECT_NEAR(t->position().y, 5 + c.moved.y, 0.05f);
        Gs().RespawnFromStage();
        EXPECT_EQ(t->position().x, 10.f);
        EXPECT_EQ(t->position().y, 5.f);
    }
}

TEST_F(LogicTest, AFireDuringATimedMoveRestartsItsClockAndARespawnEndsTheMove) {
    Logic({"86;60;30;30;1;1;;¶;2;0;1.5;0;31;32;¶;", "1;31;10;5;1;1;;", "1;32;10;8;1;1;;"});
    auto* move = Block<SetterStandaloneMove>("60");
    ASSERT_EQ(move->goList.size(), 2u);
    EXPECT_EQ(move->GetParameters(), (std::vector<std::string>{"2", "0", "1.5", "0"}));
    move->DoIt();
    engine.RunFrames(60);
    // Fired again 1 s into a move of 1.5 s, the clock starts over and the move ends at 2.5 s. The
    // targets cover 2 * 2.5 = 5; two moves running side by side would have given 6.
    move->DoIt();
    engine.RunFrames(60);
    EXPECT_TRUE(move->isRunnning); // 2 s after the first fire: the second one runs to 2.5 s
    engine.RunFrames(60);
    EXPECT_FALSE(move->isRunnning);
    for (const char* id : {"31", "32"})
        EXPECT_NEAR(Obj(id)->transform()->position().x, 10 + 2 * 2.5f, 0.05f) << id;

    move->DoIt();
    engine.RunFrames(30);
    Gs().RespawnFromStage();
    EXPECT_FALSE(move->isRunnning);
    // The move had 1 s left when the respawn came. Half a second later the target still stands
    // exactly at its start, so nothing of the old move runs on.
    engine.RunFrames(30);
    EXPECT_EQ(Obj("31")->transform()->position().x, 10.f);
    EXPECT_EQ(Obj("32")->transform()->position().y, 8.f);
}
