#include "foundation/MyCoroutine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeTargets.h"
#include "Printers.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

using qx::Color;
using qx::Vector2;
using qx::Vector3;

namespace {

class MyCoroutineTest : public ::testing::Test {
protected:
    qx::Engine engine;
    Probe* host = engine.CreateGameObject("host")->AddComponent<Probe>();

    qx::Transform* Thing(Vector3 at = {}) {
        auto* t = engine.CreateGameObject("thing")->transform();
        t->SetPosition(at);
        return t;
    }
    template <class T> T* Target() { return engine.CreateGameObject("target")->AddComponent<T>(); }
    // Steps until the routine ends; the count of engine steps it took after starting.
    int StepsUntilDone(const qx::RoutineHandle& h, int limit = 10000) {
        int n = 0;
        while (h.IsRunning() && n < limit) {
            engine.Step();
            ++n;
        }
        return n;
    }
};

} // namespace

TEST(MyCoroutineRules, MoveTowardLandsExactlyAndOnlyOnTheGoal) {
    struct Case {
        float current, goal, s, expected;
    };
    const Case cases[] = {
        {0.f, 1.f, 0.3f, 0.3f},   {0.9f, 1.f, 0.3f, 1.f}, {1.f, 1.f, 0.3f, 1.f},
        {1.f, 1.f, -0.5f, 1.f}, // at the goal a negative step does not push away
        {0.f, 1.f, -0.5f, -0.5f}, {5.f, -5.f, 2.f, 3.f},  {0.f, 1.f, 0.f, 0.f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyCoroutine::MoveToward(c.current, c.goal, c.s), c.expected)
            << c.current << " -> " << c.goal << " by " << c.s;

    EXPECT_EQ(MyCoroutine::MoveToward(Vector3{0, 0, 0}, Vector3{3, 4, 0}, 5.f), (Vector3{3, 4, 0}));
    Vector3 part = MyCoroutine::MoveToward(Vector3{0, 0, 0}, Vector3{3, 4, 0}, 2.5f);
    EXPECT_FLOAT_EQ(part.x, 1.5f);
    EXPECT_FLOAT_EQ(part.y, 2.f);
}

TEST(MyCoroutineRules, ReachMeansSquaredDistanceBelowOneTenBillionth) {
    struct Case {
        Vector3 a, b;
        bool reached;
    };
    const Case cases[] = {
        {{1, 2, 3}, {1, 2, 3}, true},
        {{0, 0, 0}, {0.000009f, 0, 0}, true},
        {{0, 0, 0}, {0.000011f, 0, 0}, false},
        {{0, 0, 0}, {0, 0, 0.00002f}, false}, // z counts too
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyCoroutine::IsReached(c.a, c.b), c.reached) << c.b.x << "," << c.b.z;
    EXPECT_TRUE(MyCoroutine::IsReached(Color(1, 1, 1, 1), Color(1, 1, 1, 0.999995f)));
    EXPECT_FALSE(MyCoroutine::IsReached(Color(1, 1, 1, 1), Color(1, 1, 1, 0.9999f)));
}

// The core pacing rule: step effects move per physics step whatever the frame length, frame
// effects move per frame, and a pause holds step and scaled effects while frame ones go on.
TEST_F(MyCoroutineTest, StepFrameAndDelayPacingUnderFrameLengthsAndPause) {
    qx::Transform* moved = Thing();
    auto* pitch = Target<qx::AudioSource>();
    auto* counter = Target<qx::Text>();
    int calls = 0;
    host->StartCoroutine(MyCoroutine::MoveTransform(moved, {1000, 0, 0}, 0.5f, false));
    host->StartCoroutine(MyCoroutine::ChangePitch(pitch, 1000.f, 0.25f));
    host->StartCoroutine(MyCoroutine::SlideText(counter, 0, 1000, 1000.f));
    host->StartCoroutine(MyCoroutine::FunctionTimer([&calls] { ++calls; }, 0.2f, true));
    // First steps ran inside the starting calls.
    EXPECT_FLOAT_EQ(moved->position().x, 0.5f);
    EXPECT_FLOAT_EQ(pitch->pitch, 1.25f);

    engine.Frame(1.f / 30.f); // one frame, two physics steps
    EXPECT_EQ(qx::Time::fixedStepCount, 2);
    EXPECT_FLOAT_EQ(moved->position().x, 1.5f);
    EXPECT_FLOAT_EQ(pitch->pitch, 1.5f);

    qx::Time::timeScale = 0.f;
    const std::string shown = counter->text;
    for (int i = 0; i < 30; ++i)
        engine.Frame(1.f / 60.f);
    EXPECT_FLOAT_EQ(moved->position().x, 1.5f) << "no physics steps while paused";
    EXPECT_EQ(counter->text, shown) << "a slide scaled by frame time stands still";
    EXPECT_EQ(calls, 0) << "delays do not elapse while paused";
    EXPECT_FLOAT_EQ(pitch->pitch, 1.5f + 30 * 0.25f) << "per-frame amounts go on";

    qx::Time::timeScale = 1.f;
    engine.RunFrames(12);
    EXPECT_FLOAT_EQ(moved->position().x, 1.5f + 12 * 0.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(MyCoroutineTest, MoveTransformEndsOnTheGoalExactly) {
    qx::Transform* t = Thing({0, 0, 0});
    std::vector<float> xs;
    bool done = false;
    auto h =
        host->StartCoroutine(MyCoroutine::MoveTransform(t, {1, 0, 0}, 0.3f, false, [&] { done = true; }));
    xs.push_back(t->position().x);
    while (h.IsRunning()) {
        engine.Step();
        xs.push_back(t->position().x);
    }
    ASSERT_EQ(xs.size(), 5u);
    EXPECT_FLOAT_EQ(xs[2], 0.9f);
    EXPECT_EQ(xs[3], 1.f); // the last move lands exactly
    EXPECT_TRUE(done);
}

TEST_F(MyCoroutineTest, MoveTransformStartingEdges) {
    struct Case {
        const char* name;
        Vector3 start;
        std::vector<Vector3> points; // empty with `single`: move to `single`
        bool useList;
        Vector3 single;
        Vector3 afterFirstStep;
        bool endsAtOnce;
    };
    const Case cases[] = {
        {"already at the goal", {2, 2, 0}, {}, false, {2, 2, 0}, {2, 2, 0}, true},
        {"empty list", {2, 2, 0}, {}, true, {}, {2, 2, 0}, true},
        {"reached points skipped in the same step",
         {0, 0, 0},
         {{0, 0, 0}, {0, 0, 0}, {0, 5, 0}},
         true,
         {},
         {0, 1, 0},
         false},
        {"only leading reached points are skipped",
         {0, 0, 0},
         {{3, 0, 0}, {0, 0, 0}},
         true,
         {},
         {1, 0, 0},
         false},
    };
    for (const Case& c : cases) {
        qx::Transform* t = Thing(c.start);
        auto h = c.useList ? host->StartCoroutine(MyCoroutine::MoveTransform(t, c.points, 1.f))
                           : host->StartCoroutine(MyCoroutine::MoveTransform(t, c.single, 1.f, true));
        EXPECT_EQ(t->localPosition(), c.afterFirstStep) << c.name;
        EXPECT_EQ(!h.IsRunning(), c.endsAtOnce) << c.name;
        host->StopCoroutine(h);
    }
}

TEST_F(MyCoroutineTest, MoveTransformListWalksEveryPointInOrder) {
    qx::Transform* t = Thing({0, 0, 0});
    auto h = host->StartCoroutine(MyCoroutine::MoveTransform(t, {{2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, 1.f));
    std::vector<Vector3> path{t->localPosition()};
    while (h.IsRunning()) {
        engine.Step();
        path.push_back(t->localPosition());
    }
    const std::vector<Vector3> expected = {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0},
                                           {1, 2, 0}, {0, 2, 0}, {0, 2, 0}};
    EXPECT_EQ(path, expected);
}

TEST_F(MyCoroutineTest, RotateTurnsBackThroughHalfACircleWithoutWrapping) {
    qx::Transform* t = Thing();
    t->SetLocalEulerAngles({30, 40, 350});
    auto h = host->StartCoroutine(MyCoroutine::RotateTransform(t, 10.f, 5.f));
    EXPECT_EQ(t->localEulerAngles(), (Vector3{0, 0, 345}));
    float lowest = 345, highest = 345;
    int steps = 0;
    while (h.IsRunning()) {
        engine.Step();
        ++steps;
        lowest = std::min(lowest, t->localEulerAngles().z);
        highest = std::max(highest, t->localEulerAngles().z);
    }
    EXPECT_EQ(t->localEulerAngles(), (Vector3{0, 0, 10}));
    EXPECT_EQ(lowest, 10.f);
    EXPECT_EQ(highest, 345.f);
    EXPECT_EQ(steps,
              68); // 340 degrees at 5 per step, the start step included, plus the step that sees it done
}

TEST_F(MyCoroutineTest, RotateReadsNegativeAnglesInZeroTo360) {
    qx::Transform* t = Thing();
    t->SetLocalEulerAngles({0, 0, -90});
    host->StartCoroutine(MyCoroutine::RotateTransform(t, 300.f, 10.f));
    EXPECT_EQ(t->localEulerAngles().z, 280.f); // -90 reads as 270
}

TEST_F(MyCoroutineTest, RescaleLandsOnTheScale) {
    qx::Transform* t = Thing();
    auto h = host->StartCoroutine(MyCoroutine::RescaleTransform(t, {2, 1, 1}, 0.25f));
    EXPECT_EQ(StepsUntilDone(h), 4);
    EXPECT_EQ(t->localScale(), (Vector3{2, 1, 1}));
}

TEST_F(MyCoroutineTest, MoveByTimeCallbackTiming) {
    {
        qx::Transform* t = Thing({1, 1, 0});
        bool called = false;
        host->StartCoroutine(
            MyCoroutine::MoveTransformByTime(t, {9, 9, 0}, 0.f, false, [&] { called = true; }));
        EXPECT_TRUE(called) << "a duration of 0 calls back at once";
        EXPECT_EQ(t->position(), (Vector3{1, 1, 0}));
    }
    qx::Transform* t = Thing({0, 0, 0});
    bool called = false;
    auto h = host->StartCoroutine(
        MyCoroutine::MoveTransformByTime(t, {6, 0, 3}, 0.5f, true, [&] { called = true; }));
    int steps = 0;
    while (t->localPosition() != Vector3{6, 0, 3} && steps < 100) {
        EXPECT_FALSE(called);
        engine.Step();
        ++steps;
    }
    EXPECT_EQ(steps, 29); // 30 writes of 1/60 s, the first inside the start
    EXPECT_FALSE(called) << "the callback comes one step after the final position";
    engine.Step();
    EXPECT_TRUE(called);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(MyCoroutineTest, ChangeSizeEndsOnTheExactSize) {
    auto* s = Target<qx::SpriteRenderer>();
    host->StartCoroutine(MyCoroutine::ChangeSRSize(s, {3, 7}, 0.f));
    EXPECT_EQ(s->size, (Vector2{3, 7}));

    s->size = {1, 1};
    auto h = host->StartCoroutine(MyCoroutine::ChangeSRSize(s, {2.3f, 0.1f}, 0.35f));
    float last = s->size.x;
    while (h.IsRunning()) {
        engine.Step();
        EXPECT_GE(s->size.x, last);
        last = s->size.x;
    }
    EXPECT_EQ(s->size, (Vector2{2.3f, 0.1f}));
}

TEST_F(MyCoroutineTest, SlidesShowWholeNumbersAndEndOnTheGoal) {
    auto* label = Target<qx::Text>();
    auto h = host->StartCoroutine(MyCoroutine::SlideText(label, 0, 10, 1.f));
    std::vector<int> shown{std::stoi(label->text)};
    while (h.IsRunning()) {
        engine.Frame(0.07f); // long frames skip numbers
        if (std::to_string(std::stoi(label->text)) != label->text) ADD_FAILURE() << label->text;
        shown.push_back(std::stoi(label->text));
    }
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_LE(*std::max_element(shown.begin(), shown.end()), 10);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.back(), 10);
    EXPECT_EQ(shown[shown.size() - 2], 10) << "it ends the frame after showing the goal";

    host->StartCoroutine(MyCoroutine::SlideTime(label, 0, 75, 0.5f));
    engine.RunFrames(40);
    EXPECT_EQ(label->text, "1:15");

    label->text = "untouched";
    auto none = host->StartCoroutine(MyCoroutine::SlideText(label, 0, 10, 0.f));
    EXPECT_FALSE(none.IsRunning());
    EXPECT_EQ(label->text, "untouched");
}

TEST_F(MyCoroutineTest, BlinkEndsOnTheLastToggleUnlessAskedForTheFirstColour) {
    const Color red{1, 0, 0, 1}, white{1, 1, 1, 1}, black{0, 0, 0, 1};
    struct Case {
        float time;
        bool setClr1;
        Color expected;
    };
    // A period of 0.04 s toggles every third step; 0.29 s runs 18 steps (6 toggles), 0.27 s 17 (5).
    const Case cases[] = {
        {0.29f, false, black}, {0.29f, true, white}, {0.27f, false, white}, {0.f, false, red}};
    for (const Case& c : cases) {
        auto* s = Target<qx::SpriteRenderer>();
        s->color = red;
        auto h = host->StartCoroutine(MyCoroutine::BlinkColor(s, white, black, 0.04f, c.time, c.setClr1));
        StepsUntilDone(h);
        EXPECT_EQ(s->color, c.expected) << c.time << " " << c.setClr1;
    }
}

TEST_F(MyCoroutineTest, ChangeAlphaKeepsTheStartColourAndStopsOnTheGoal) {
    auto* s = Target<qx::SpriteRenderer>();
    s->color = {0.2f, 0.4f, 0.6f, 0.5f};
    auto h = host->StartCoroutine(MyCoroutine::ChangeAlpha(s, 0.5f, 0.1f));
    EXPECT_FALSE(h.IsRunning()) << "an alpha already at the goal ends at once";

    s->color = {0.2f, 0.4f, 0.6f, 1.f};
    h = host->StartCoroutine(MyCoroutine::ChangeAlpha(s, 0.f, 0.25f));
    s->color.r = 0.9f; // someone else's change is overwritten: the start colour is kept
    EXPECT_EQ(StepsUntilDone(h), 4);
    EXPECT_EQ(s->color, (Color{0.2f, 0.4f, 0.6f, 0.f}));

    // Interface images and labels fade through their colour too.
    auto* image = Target<qx::Image>();
    auto* label = Target<qx::Text>();
    label->color = {0, 0, 0, 1};
    host->StartCoroutine(MyCoroutine::ChangeAlpha(image, 0.5f, 0.5f));
    host->StartCoroutine(MyCoroutine::ChangeAlpha(label, 0.f, 0.25f));
    EXPECT_EQ(image->color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(label->color, (Color{0, 0, 0, 0.75f}));
}

TEST_F(MyCoroutineTest, ChangeColorWaitsThenShowsTheStartColourFirst) {
    auto* s = Target<qx::SpriteRenderer>();
    s->color = {0, 0, 0, 1};
    auto h = host->StartCoroutine(MyCoroutine::ChangeColor(s, {1, 1, 1, 1}, 2.f, 0.1f));
    s->color = {0.5f, 0.5f, 0.5f, 1}; // changed during the delay: the start colour was read before it
    engine.RunFrames(5);
    EXPECT_EQ(s->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    engine.RunFrames(1); // 0.1 s: the first frame after the delay
    EXPECT_EQ(s->color, (Color{0, 0, 0, 1}));
    int frames = 0;
    while (h.IsRunning() && frames < 100) {
        engine.Step();
        ++frames;
    }
    EXPECT_EQ(s->color, (Color{1, 1, 1, 1}));
    EXPECT_NEAR(frames, 31, 1) << "about 1 / speed seconds after the delay";
}

TEST_F(MyCoroutineTest, AudioRampsAndStop) {
    auto* a = Target<qx::AudioSource>();
    a->clip = qx::AudioClip::Create("long", std::vector<int16_t>(44100 * 10), 1, 44100);
    a->Play();
    host->StartCoroutine(MyCoroutine::StopAuidoSourse(a, 0.f));
    EXPECT_FALSE(a->isPlaying()) << "a delay of 0 stops at once";

    a->Play();
    auto h = host->StartCoroutine(MyCoroutine::StopAuidoSourse(a, 0.1f));
    qx::Time::timeScale = 0.f;
    engine.RunFrames(20);
    EXPECT_TRUE(a->isPlaying());
    qx::Time::timeScale = 1.f;
    int steps = StepsUntilDone(h);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_NEAR(steps, 6, 1);

    a->volume = 1.f;
    h = host->StartCoroutine(MyCoroutine::ChangeVolume(a, 0.f, 0.3f));
    EXPECT_EQ(StepsUntilDone(h), 4);
    EXPECT_EQ(a->volume, 0.f);
}

TEST_F(MyCoroutineTest, DelayedActionsHappenOnceAfterTheirDelay) {
    auto* go = engine.CreateGameObject("switched");
    auto* body = Target<qx::Rigidbody2D>();
    body->SetGravityScale(0);
    int once = 0;
    host->StartCoroutine(MyCoroutine::SetGameObject(go, 0.25f, false));
    host->StartCoroutine(MyCoroutine::SetSpeed(body, {3, -1}, 0.25f));
    host->StartCoroutine(MyCoroutine::FunctionTimer([&once] { ++once; }, 0.25f, false));
    engine.RunFrames(14);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(body->velocity(), (Vector2{0, 0}));
    engine.RunFrames(2);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(body->velocity(), (Vector2{3, -1}));
    engine.RunFrames(60);
    EXPECT_EQ(once, 1);

    // A delay of 0 acts at the next frame, not inside the start.
    host->StartCoroutine(MyCoroutine::SetGameObject(go, 0.f, true));
    EXPECT_FALSE(go->activeSelf());
    engine.Step();
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(MyCoroutineTest, RepeatingTimerRunsUntilItsHostStopsIt) {
    int calls = 0;
    auto h = host->StartCoroutine(MyCoroutine::FunctionTimer([&calls] { ++calls; }, 0.5f, true));
    engine.RunFrames(100);
    EXPECT_EQ(calls, 3);
    host->StopCoroutine(h);
    engine.RunFrames(100);
    EXPECT_EQ(calls, 3);
}

TEST_F(MyCoroutineTest, DestroyedTargetEndsTheRoutineQuietly) {
    qx::Transform* t = Thing();
    auto* s = Target<qx::SpriteRenderer>();
    auto move = host->StartCoroutine(MyCoroutine::MoveTransform(t, {100, 0, 0}, 1.f, false));
    auto fade = host->StartCoroutine(MyCoroutine::ChangeAlpha(s, 0.f, 0.01f));
    engine.DestroyImmediate(t->gameObject());
    engine.DestroyImmediate(s->gameObject());
    engine.Step();
    EXPECT_FALSE(move.IsRunning());
    EXPECT_FALSE(fade.IsRunning());
}
