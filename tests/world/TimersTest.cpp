/*
 * Runs the timed components on a bare engine without a level: a timer that ticks a list of
 * actions, two actions that cycle objects and pictures, and a delayed event that can repeat with a
 * random spread. Two small components record what happens by frame number, and the tests turn
 * seconds into frames at 60 a second. The clock and the random generator are shared by the whole
 * program, so the fixture resets the first around each test and the spread test seeds the second.
 * Timers are built on a switched-off object so that they wake with their fields in place.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TempDataFolder.h"
#include "world/GO_TimerAct.h"
#include "world/ITimerAct.h"
#include "world/InvokeByTimer.h"
#include "world/SR_TImerAct.h"
#include "world/TimerAct.h"

// Writes down every tick and stop it gets, with the step it came in.
class TickLog : public qx::Component, public ITimerAct {
public:
    // Shared by all instances and not owned; the fixture points it at its own vector, which has to
    // happen before the first tick or stop.
    static inline std::vector<std::string>* log = nullptr;
    std::string tag;
    // An entry looks like a@30. The tests cut the tag at one character and the frame number from
    // the third, so tags have to be one letter long.
    void Act() override { log->push_back(tag + "@" + std::to_string(qx::Time::frameCount)); }
    void Stop() override { log->push_back(tag + " stop"); }
};
QX_COMPONENT(TickLog) {}

// Counts the calls a scene event makes to it.
class EventCount : public qx::Component {
public:
    std::vector<int> fired; // frames
    int refreshes = 0;
    void Fired() { fired.push_back(static_cast<int>(qx::Time::frameCount)); }
    void Refreshed() { ++refreshes; }
};
// Scene events find their target by component and method name, so both methods have to be
// registered for the listeners that Delayed adds.
QX_COMPONENT(EventCount) {
    r.method("Fired", &EventCount::Fired).method("Refreshed", &EventCount::Refreshed);
}

namespace {
class TimersTest : public ::testing::Test {
protected:
    TimersTest() {
        qx::Time::Reset();
        TickLog::log = &log;
    }
    ~TimersTest() override {
        // Runs before the members are destroyed, so the shared pointer is cleared while the vector
        // still exists. The clock reset keeps this test's frames out of the next one.
        TickLog::log = nullptr;
        qx::Time::Reset();
    }
    // Declared before the engine, so it is set up first and outlives the engine when the members
    // are destroyed in reverse order.
    TempDataFolder data;
    qx::Engine engine;
    std::vector<std::string> log;

    qx::GameObject* Ticked(const std::string& tag) {
        qx::GameObject* go = engine.CreateGameObject(tag);
        go->AddComponent<TickLog>()->tag = tag;
        return go;
    }
    // A timer whose fields are set before it wakes, as a scene's would be.
    TimerAct* Timer(float seconds, const std::vector<qx::GameObject*>& objects) {
        qx::GameObject* go = engine.CreateGameObject("timer");
        // Switched off before the component is added: waking is put off until the object goes on
        // again, by which time goMas is full and the actions can be collected from it.
        go->SetActive(false);
        auto* t = go->AddComponent<TimerAct>();
        t->timer = seconds;
        for (qx::GameObject* o : objects) t->goMas.emplace_back(o);
        go->SetActive(true);
        return t;
    }
    // The spread holds the least and the greatest time added to the wait, so 3 with {-1, 1} means
    // 2 to 4 s. The counter is handed back through the last parameter; it sits on the same object
    // and dies with it.
    InvokeByTimer* Delayed(float seconds, qx::Vector2 spread, bool repeat, EventCount*& counter) {
        qx::GameObject* go = engine.CreateGameObject("delayed");
        counter = go->AddComponent<EventCount>();
        go->SetActive(false);
        auto* d = go->AddComponent<InvokeByTimer>();
        d->timer = seconds;
        d->addRandomToTimer = spread;
        d->isRepeat = repeat;
        // A listener as a scene stores it: the object, the component's name and the method's name,
        // without an argument.
        d->doByTimer.persistent.push_back({go, "EventCount", "Fired", nullptr});
        d->doOnRefresh.persistent.push_back({go, "EventCount", "Refreshed", nullptr});
        go->SetActive(true);
        return d;
    }
};
} // namespace

TEST_F(TimersTest, ATimerTicksItsActionsInOrderAndStopsWithOrWithoutTellingThem) {
    qx::GameObject* a = Ticked("a");
    qx::GameObject* b = Ticked("b");
    qx::GameObject* plain = engine.CreateGameObject("no action");
    qx::GameObject* c = Ticked("c");
    TimerAct* t = Timer(0.5f, {a, b, plain, c});
    // Four objects but three actions: the one without an action leaves no gap in the list.
    ASSERT_EQ(t->t_acts.size(), 3u);
    const int start = static_cast<int>(qx::Time::frameCount);
    // 0.5 s is 30 frames, so 61 frames hold two rounds of three entries, and log[3] begins the
    // second round. One frame either way is allowed because the elapsed time is a sum of rounded
    // steps.
    engine.RunFrames(61);
    ASSERT_EQ(log.size(), 6u);
    const std::vector<std::string> order{log[0].substr(0, 1), log[1].substr(0, 1), log[2].substr(0, 1)};
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    const int first = std::stoi(log[0].substr(2)) - start;
    const int second = std::stoi(log[3].substr(2)) - start;
    EXPECT_NEAR(first, 30, 1);
    EXPECT_NEAR(second - first, 30, 1);

    // The quiet stop: 90 frames would have held three more rounds, so an unchanged log shows both
    // that ticking ended and that no action was told.
    t->StopAll(false);
    engine.RunFrames(90);
    EXPECT_EQ(log.size(), 6u) << "no ticks and no stops";
    t->DoIt();
    // Cleared after the restart, so the log compared below holds just what StopAll(true) and the
    // 90 frames after it bring.
    log.clear();
    t->StopAll(true);
    engine.RunFrames(90);
    EXPECT_EQ(log, (std::vector<std::string>{"a stop", "b stop", "c stop"}));
}

TEST_F(TimersTest, ShownObjectCyclesFromTheActiveOne) {
    struct Case {
        int active; // -1: none
        std::vector<int> shownAfterTicks;
    };
    // The next object is counted from the active one and wraps after 3: with 2 active come 3, 0,
    // 1. With none active the first tick shows 1, as if 0 had been active.
    const Case cases[] = {{2, {3, 0, 1}}, {-1, {1, 2, 3, 0}}, {0, {1, 2}}};
    for (const Case& c : cases) {
        qx::GameObject* holder = engine.CreateGameObject("cycler");
        auto* cycle = holder->AddComponent<GO_TimerAct>();
        std::vector<qx::GameObject*> objects;
        for (int i = 0; i < 4; ++i) {
            objects.push_back(engine.CreateGameObject(std::to_string(i)));
            // The starting state is set before the first Act, since the cycle takes its position
            // from which object is on.
            objects.back()->SetActive(i == c.active);
            cycle->goMas.emplace_back(objects.back());
        }
        for (int shown : c.shownAfterTicks) {
            cycle->Act();
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(objects[static_cast<size_t>(i)]->activeSelf(), i == shown) << c.active << " " << i;
        }
    }
}

TEST_F(TimersTest, PicturesCycleRoundAndRound) {
    qx::GameObject* go = engine.CreateGameObject("pictures");
    auto* sr = go->AddComponent<qx::SpriteRenderer>();
    auto* pics = go->AddComponent<SR_TImerAct>();
    // The sprites are empty and are told apart by pointer alone. Unlike the object cycle, the
    // first tick here shows entry 0.
    for (int i = 0; i < 3; ++i) pics->sprites.push_back(std::make_shared<qx::Sprite>());
    std::vector<int> shown;
    for (int tick = 0; tick < 5; ++tick) {
        pics->Act();
        for (int i = 0; i < 3; ++i)
            if (sr->sprite == pics->sprites[static_cast<size_t>(i)]) shown.push_back(i);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(TimersTest, AOneShotFiresOnceAndARestartFiresOnlyItsRefreshEvent) {
    EventCount* counter = nullptr;
    InvokeByTimer* d = Delayed(1, {}, false, counter);
    const int start = static_cast<int>(qx::Time::frameCount);
    // 200 frames are more than three waits of 60, so a timer that repeated by mistake would have
    // fired again.
    engine.RunFrames(200);
    ASSERT_EQ(counter->fired.size(), 1u);
    EXPECT_NEAR(counter->fired[0] - start, 60, 1);
    // A one-shot that has fired is not armed again by Refresh: the next 200 frames add no call,
    // while the refresh event comes exactly once.
    d->Refresh();
    engine.RunFrames(200);
    EXPECT_EQ(counter->fired.size(), 1u);
    EXPECT_EQ(counter->refreshes, 1);
}

TEST_F(TimersTest, ARepeatingTimerWaitsItsTimePlusASeededSpreadEachTime) {
    qx::Random::Seed(24);
    EventCount* counter = nullptr;
    InvokeByTimer* first = Delayed(3, {-1, 1}, true, counter);
    const int start = static_cast<int>(qx::Time::frameCount);
    engine.RunFrames(60 * 60);
    // 3600 frames are 60 s, and with the longest wait of 4 s that is still 15 calls.
    ASSERT_GE(counter->fired.size(), 15u);
    std::vector<int> waits;
    int last = start;
    for (int f : counter->fired) {
        // The first wait is counted from the timer's creation, each later one from the call before
        // it.
        waits.push_back(f - last);
        last = f;
    }
    // 3 s plus a spread of -1 to 1 gives 120 to 240 frames, with one frame of rounding allowed at
    // either end.
    for (int w : waits) {
        EXPECT_GE(w, 2 * 60 - 1);
        EXPECT_LE(w, 4 * 60 + 1);
    }
    EXPECT_NE(*std::min_element(waits.begin(), waits.end()), *std::max_element(waits.begin(), waits.end()))
        << "the spread is drawn afresh";

    // The same seed gives the same waits.
    engine.DestroyImmediate(first->gameObject());
    qx::Random::Seed(24);
    EventCount* again = nullptr;
    Delayed(3, {-1, 1}, true, again);
    const int start2 = static_cast<int>(qx::Time::frameCount);
    engine.RunFrames(60 * 60);
    std::vector<int> waits2;
    last = start2;
    for (int f : again->fired) {
        waits2.push_back(f - last);
        last = f;
    }
    EXPECT_EQ(waits2, std::vector<int>(waits.begin(), waits.begin() + static_cast<long>(waits2.size())));
}
