/*
 * Pins down when components wake, start, step, get disabled and get destroyed, by comparing the
 * trace that Recorder components write with an expected list. Creation and activation write their
 * lines at once, while Start and the updates wait for engine.Step, RunFrames or Frame. Many tests
 * therefore build objects, clear the trace and then step, so that only the part in question is
 * compared. Destroy works at the end of a frame and DestroyImmediate on the spot, and Ref handles
 * show which objects still live. A headless frame lasts 1/60 second, which the frame counts rely
 * on.
 */
#include <functional>

#include "EngineFixture.h"

using namespace qx;
using Strings = std::vector<std::string>;

namespace {
// The object gets the same name as the label because on an active object Awake and OnEnable run
// inside AddComponent, before the label is assigned. Under an inactive parent both wait until
// activation.
Recorder* AddRecorder(Engine& e, const std::string& label, Transform* parent = nullptr) {
    GameObject* go = e.CreateGameObject(label, parent);
    auto* r = go->AddComponent<Recorder>();
    r->label = label;
    return r;
}

// Destroys another component on its own as it goes.
class TakesAlong : public Component {
public:
    Ref<Recorder> victim;
    void OnDestroy() override {
        // The handle turns false once its target is gone, so a victim that the dying tree has
        // already taken is not destroyed a second time.
        if (victim) qx::DestroyImmediate(victim.get());
    }
};
} // namespace

QX_COMPONENT(TakesAlong) {}

TEST_F(EngineTest, AComponentDestroyedByAnotherInTheSameDyingTreeEndsOnce) {
    GameObject* top = engine.CreateGameObject("top");
    Recorder* child = AddRecorder(engine, "c", top->transform());
    // The victim sits on a child of the object being destroyed, so it can be reached twice: by the
    // tree's own teardown and by this component's OnDestroy.
    top->AddComponent<TakesAlong>()->victim = child;
    Destroy(top);
    engine.Step();
    EXPECT_EQ(TraceOf("c.On"), (Strings{"c.OnEnable", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST_F(EngineTest, AwakeAndOnEnableRunInsideCreationStartBeforeFirstStep) {
    AddRecorder(engine, "a");
    EXPECT_EQ(trace(), (Strings{"a.Awake", "a.OnEnable"}));
    engine.Step();
    // Start runs in the same frame as the first updates and ahead of the first FixedUpdate.
    EXPECT_EQ(trace(), (Strings{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(EngineTest, InstantiateWakesTheWholeTreeBeforeReturning) {
    GameObject* go = engine.Instantiate("test/pair");
    // The parent finishes both Awake and OnEnable before the child gets its Awake.
    EXPECT_EQ(trace(), (Strings{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    ASSERT_NE(go->transform()->Find("child"), nullptr);
}

TEST_F(EngineTest, PerFrameOrderOfPhasesAndHooks) {
    Recorder* r = AddRecorder(engine, "a");
    // Scaling by 600 turns the step of 1/60 second into the whole number 10, which can be compared
    // as text.
    engine.hooks.physicsStep = [](float dt) { Trace("physics " + std::to_string(static_cast<int>(dt * 600))); };
    engine.hooks.contacts = [] { Trace("contacts"); };
    engine.hooks.render = [] { Trace("render"); };
    // This step takes Start out of the way, so the trace compared below holds one ordinary frame.
    engine.Step();
    trace().clear();
    // The lambda is a temporary that is gone after this statement while the coroutine lives on. It
    // must capture nothing, as captures live in the lambda object and would be read after its end.
    r->StartCoroutine([]() -> Routine {
        for (;;) {
            co_await NextStep{};
            Trace("routine.step");
        }
    }());
    r->StartCoroutine([]() -> Routine {
        for (;;) {
            co_await NextFrame{};
            Trace("routine.frame");
        }
    }());
    r->Invoke("Ping", 0.f);
    // Destruction is asked for before the frame, yet the object still takes part in each phase and
    // leaves only after render.
    Destroy(r->gameObject());
    engine.Step();
    EXPECT_EQ(trace(), (Strings{"a.FixedUpdate", "routine.step", "physics 10", "contacts", "a.Update", "routine.frame",
                                "a.Ping", "a.LateUpdate", "render", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(EngineTest, ExecutionOrderOfTheClassDecidesAwakeAndUpdates) {
    // Created second but its class runs first.
    GameObject* go = engine.InstantiateJson(
        {{"name", "p"},
         {"children",
          {{{"name", "late"}, {"components", {{{"type", "Recorder"}, {"label", "late"}}}}},
           {{"name", "early"}, {"components", {{{"type", "EarlyRecorder"}, {"label", "early"}}}}}}}},
        "inline");
    ASSERT_NE(go, nullptr);
    engine.Step();
    // Awake and OnEnable go in pairs, one component after the other, while Start and the updates
    // finish a phase for both components before the next phase begins.
    EXPECT_EQ(trace(), (Strings{"early.Awake", "early.OnEnable", "late.Awake", "late.OnEnable", "early.Start",
                                "late.Start", "early.FixedUpdate", "late.FixedUpdate", "early.Update", "late.Update",
                                "early.LateUpdate", "late.LateUpdate"}));
}

TEST_F(EngineTest, InactiveObjectsWaitForActivationToWake) {
    GameObject* parent = engine.CreateGameObject("p");
    parent->SetActive(false);
    Recorder* r = AddRecorder(engine, "c", parent->transform());
    engine.Step();
    EXPECT_TRUE(trace().empty());
    // The child's own flag stays on; only the parent's state keeps it from waking.
    EXPECT_FALSE(r->gameObject()->activeInHierarchy());
    EXPECT_TRUE(r->gameObject()->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(trace(), (Strings{"c.Awake", "c.OnEnable"}));
    // Turning off and on before the first step adds an OnDisable and OnEnable pair but no second
    // Awake, and Start still comes only once.
    parent->SetActive(false);
    parent->SetActive(true);
    engine.Step();
    EXPECT_EQ(TraceOf("c."), (Strings{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable", "c.Start",
                                      "c.FixedUpdate", "c.Update", "c.LateUpdate"}));
}

TEST_F(EngineTest, DisabledComponentSkipsUpdatesAndStartsWhenEnabled) {
    Recorder* r = AddRecorder(engine, "a");
    // Disabling before the first step holds back Start as well as the updates; Awake has already
    // run by then.
    r->SetEnabled(false);
    engine.Step();
    EXPECT_EQ(trace(), (Strings{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    r->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(trace(), (Strings{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.FixedUpdate",
                                "a.Update", "a.LateUpdate"}));
}

TEST_F(EngineTest, TimeScaleZeroStopsStepsAndScaledTimeButNotFrames) {
    Recorder* r = AddRecorder(engine, "a");
    engine.Step();
    double scaled = Time::time, unscaled = Time::unscaledTime;
    trace().clear();
    Time::timeScale = 0.f;
    // Three paused frames give three pairs of Update and LateUpdate and no FixedUpdate.
    engine.RunFrames(3);
    EXPECT_EQ(trace(), (Strings{"a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
    EXPECT_EQ(Time::time, scaled);
    EXPECT_GT(Time::unscaledTime, unscaled);
    Time::timeScale = 1.f;
    trace().clear();
    // One long frame catches up: three steps' worth of time runs FixedUpdate three times within
    // it.
    engine.Frame(Time::fixedDeltaTime * 3);
    EXPECT_EQ(TraceOf("a.FixedUpdate").size(), 3u);
    (void)r;
}

TEST_F(EngineTest, HeadlessStepRunsExactlyOneFixedStepPerFrame) {
    AddRecorder(engine, "a");
    engine.RunFrames(600);
    // A rounding error that built up over 600 frames would show here as a skipped or doubled step.
    EXPECT_EQ(TraceOf("a.FixedUpdate").size(), 600u);
    EXPECT_EQ(Time::fixedStepCount, 600);
}

TEST_F(EngineTest, ExceptionsAreLoggedWithClassAndObjectAndTheFrameGoesOn) {
    GameObject* go = engine.CreateGameObject("bad");
    go->AddComponent<Thrower>();
    // This recorder is created after the thrower, and its one Update shows that the exception
    // ended only the thrower's own call.
    AddRecorder(engine, "a");
    LogCapture log;
    engine.Step();
    EXPECT_TRUE(log.Contains("Thrower.Update on 'bad': boom"));
    EXPECT_EQ(TraceOf("a.Update").size(), 1u);
}

TEST_F(EngineTest, DestroyIsDeferredAndImmediateDestroyIsNot) {
    Recorder* a = AddRecorder(engine, "a");
    Recorder* b = AddRecorder(engine, "b");
    Ref<Recorder> ra = a, rb = b;
    Ref<GameObject> goa = a->gameObject();
    Destroy(a->gameObject());
    // The request alone changes nothing yet; the handles to the component and its object turn
    // false after the step.
    EXPECT_TRUE(ra);
    DestroyImmediate(b->gameObject());
    EXPECT_FALSE(rb);
    engine.Step();
    EXPECT_FALSE(ra);
    EXPECT_FALSE(goa);
    EXPECT_EQ(engine.ObjectCount(), 0u);
    EXPECT_EQ(TraceOf("b."), (Strings{"b.Awake", "b.OnEnable", "b.OnDisable", "b.OnDestroy"}));
}

// Handles share one counted token per object: every way of copying, moving and dropping them must
// keep it while one holds it and free it after (the sanitizer builds see a leak or a read after free).
TEST_F(EngineTest, HandlesCopiedMovedAndAssignedFollowTheirTargetAndOutliveIt) {
    Recorder* a = AddRecorder(engine, "a");
    Recorder* b = AddRecorder(engine, "b");
    Ref<Recorder> x = a;
    Ref<Recorder> copy = x;
    Ref<Recorder> moved = std::move(copy);
    EXPECT_EQ(moved.get(), a);
    auto& same = x;
    x = same;  // assigned to itself: still held
    // A handle to the base class shares the token of the handle it was made from, so it must turn
    // false together with x.
    Ref<Component> wider = moved;
    Ref<Recorder> other = b;
    // This drops one hold on a and takes one on b; x and wider still hold a's token.
    moved = other;
    EXPECT_EQ(moved.get(), b);
    // Both handles already point at b, so the move has to give up one of two holds on the same
    // token without freeing it.
    other = std::move(moved);
    EXPECT_EQ(other.get(), b);
    DestroyImmediate(a->gameObject());
    EXPECT_FALSE(x);
    EXPECT_FALSE(wider);
    EXPECT_EQ(other.get(), b);
    // Resetting a handle whose object is already gone must still release its hold, while wider
    // keeps the token readable.
    x.reset();
    Ref<Recorder> last = other;
    // After this, last is the only handle left on b.
    other.reset();
    DestroyImmediate(b->gameObject());
    EXPECT_FALSE(last);  // the token outlives its object while a handle holds it
    EXPECT_FALSE(wider);
}

TEST_F(EngineTest, DelayedDestroyWaitsForScaledTime) {
    Recorder* a = AddRecorder(engine, "a");
    a->traceSteps = false;
    Ref<Recorder> ra = a;
    Destroy(a->gameObject(), 0.5f);
    // 29 frames are about 0.483 seconds, just short of the delay.
    engine.RunFrames(29);
    EXPECT_TRUE(ra);
    Time::timeScale = 0;
    engine.RunFrames(100);
    EXPECT_TRUE(ra);
    Time::timeScale = 1;
    // The paused frames added no scaled time, so 29 + 2 = 31 frames pass the 0.5 seconds.
    engine.RunFrames(2);
    EXPECT_FALSE(ra);
}

TEST_F(EngineTest, DestroyingAComponentLeavesItsObject) {
    Recorder* a = AddRecorder(engine, "a");
    GameObject* go = a->gameObject();
    // The second component shows that the object itself and its other parts remain.
    go->AddComponent<Speaker>();
    Destroy(a);
    engine.Step();
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(go->GetComponent<Speaker>(), nullptr);
    EXPECT_EQ(TraceOf("a.On"), (Strings{"a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(EngineTest, LaterStartsJoinTheUpdateOrderByClassThenCreation) {
    // "a" is created first but starts with the second batch; "e" runs first by its class.
    Recorder* a = AddRecorder(engine, "a");
    // Disabled before the first step, a misses the start batch that b joins.
    a->SetEnabled(false);
    AddRecorder(engine, "b");
    engine.Step();
    trace().clear();
    auto* e = engine.CreateGameObject("e")->AddComponent<EarlyRecorder>();
    e->label = "e";
    a->SetEnabled(true);
    AddRecorder(engine, "c");
    engine.Step();
    // Only e, a and c start here, since b already has. In the updates a goes ahead of b, as
    // creation order counts and not the order of starting.
    EXPECT_EQ(trace(), (Strings{"e.Awake", "e.OnEnable", "a.OnEnable", "c.Awake", "c.OnEnable", "e.Start", "a.Start",
                                "c.Start", "e.FixedUpdate", "a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate",
                                "e.Update", "a.Update", "b.Update", "c.Update", "e.LateUpdate", "a.LateUpdate",
                                "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(EngineTest, ALargeStartBatchRunsByClassThenCreationWhateverOrderItWasQueuedIn) {
    // Enough for a map's batch; the late class's first half is queued last to first. With a gap, the
    // ids of the batch lie far apart.
    constexpr int half = 200;
    auto named = [](const char* prefix, int i, const char* rest = "") {
        return std::string(prefix).append(std::to_string(i)).append(rest);
    };
    // Objects of the first pass stay alive during the second, but they have started already and so
    // add no further Start lines.
    for (const int gap : {0, 3000}) {
        std::vector<Recorder*> held;
        for (int i = 0; i < half; ++i) {
            Recorder* r = AddRecorder(engine, named("r", i));
            r->SetEnabled(false);
            held.push_back(r);
        }
        // The held recorders are disabled during this step, so they are still waiting for their
        // Start afterwards.
        engine.Step();
        for (int i = 0; i < gap; ++i) engine.CreateGameObject("filler");
        trace().clear();
        std::vector<std::string> late, early;
        // The held recorders were created before the n ones, so their names go first in the
        // expected order of the late class.
        for (int i = 0; i < half; ++i) late.push_back(named("r", i, ".Start"));
        for (int i = 0; i < half; ++i) {
            auto* e = engine.CreateGameObject("e")->AddComponent<EarlyRecorder>();
            e->label = named("e", i);
            early.push_back(e->label + ".Start");
            AddRecorder(engine, named("n", i));
            late.push_back(named("n", i, ".Start"));
            // The first round enables r199 and the last one r0, so they are queued in reverse of
            // their creation.
            held[static_cast<size_t>(half - 1 - i)]->SetEnabled(true);
        }
        engine.Step();
        Strings starts;
        for (const std::string& s : trace())
            if (s.ends_with(".Start")) starts.push_back(s);
        Strings expected = early;
        // The whole batch is 600 starts: 200 of the early class, then 200 r and 200 n of the late
        // one.
        expected.insert(expected.end(), late.begin(), late.end());
        EXPECT_EQ(starts, expected) << "gap " << gap;
    }
}

namespace {
// Starts by destroying its targets, or by loading a scene at once.
class StartAction : public Component {
public:
    std::vector<Ref<GameObject>> victims;
    std::string scene;
    void Start() override {
        // A victim may be gone by the time Start runs, so each handle is checked first.
        for (auto& v : victims)
            if (v) DestroyImmediate(v.get());
        // The scene changes inside this call, while the engine is still working through the batch
        // of starts that this component belongs to.
        if (!scene.empty()) gameObject()->engine()->LoadSceneNow(scene);
    }
};
} // namespace

TEST_F(EngineTest, AStartThatDestroysOrLoadsASceneEndsTheRestOfItsBatch) {
    // Destroyed by a Start of the same batch: one that started already and one still waiting.
    Recorder* before = AddRecorder(engine, "before");
    auto* action = engine.CreateGameObject("action")->AddComponent<StartAction>();
    Recorder* after = AddRecorder(engine, "after");
    // Setting the targets after AddComponent is early enough, because Start waits for the next
    // step. By creation order the action starts between the two recorders.
    action->victims = {before->gameObject(), after->gameObject()};
    engine.Step();
    // The first recorder got its Start but no updates, as the starts come before the first
    // FixedUpdate.
    EXPECT_EQ(TraceOf("before."), (Strings{"before.Awake", "before.OnEnable", "before.Start", "before.OnDisable",
                                           "before.OnDestroy"}));
    EXPECT_EQ(TraceOf("after."), (Strings{"after.Awake", "after.OnEnable", "after.OnDisable", "after.OnDestroy"}));
    // Only the action's own object is left.
    EXPECT_EQ(engine.ObjectCount(), 1u);

    // A kept object's Start loads a scene: the departing objects of its batch are freed under it.
    trace().clear();
    GameObject* loader = engine.CreateGameObject("loader");
    // Without this the loader would leave with the old scene during its own Start.
    DontDestroyOnLoad(loader);
    loader->AddComponent<StartAction>()->scene = "One";
    AddRecorder(engine, "left");
    engine.Step();
    EXPECT_EQ(TraceOf("left."), (Strings{"left.Awake", "left.OnEnable", "left.OnDisable", "left.OnDestroy"}));
    // The test does not create the keeper itself; its single Start shows that objects arriving
    // with the scene start within the same step.
    EXPECT_EQ(TraceOf("keeper.Start"), (Strings{"keeper.Start"}));
    EXPECT_EQ(engine.ActiveSceneName(), "One");
}

TEST_F(EngineTest, StartedComponentsSkipEveryStepWhileTheirObjectIsInactiveInTheHierarchy) {
    // Each way a started component's object leaves the active hierarchy, and the way back.
    struct Case {
        const char* what;
        // leave takes the leaf out of the active hierarchy and back returns it; each function
        // picks the objects it needs from the four.
        std::function<void(GameObject* top, GameObject* mid, GameObject* leaf, GameObject* off)> leave, back;
    };
    const std::vector<Case> cases = {
        {"the object itself", [](auto*, auto*, GameObject* leaf, auto*) { leaf->SetActive(false); },
         [](auto*, auto*, GameObject* leaf, auto*) { leaf->SetActive(true); }},
        {"its grandparent", [](GameObject* top, auto*, auto*, auto*) { top->SetActive(false); },
         [](GameObject* top, auto*, auto*, auto*) { top->SetActive(true); }},
        {"moved under an inactive object",
         [](auto*, auto*, GameObject* leaf, GameObject* off) { leaf->transform()->SetParent(off->transform()); },
         [](auto*, GameObject* mid, GameObject* leaf, auto*) { leaf->transform()->SetParent(mid->transform()); }},
        {"the inactive object it was moved under is activated",
         [](auto*, auto*, GameObject* leaf, GameObject* off) { leaf->transform()->SetParent(off->transform()); },
         [](auto*, auto*, auto*, GameObject* off) { off->SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TraceLog().clear();
        GameObject* top = engine.CreateGameObject("top");
        GameObject* mid = engine.CreateGameObject("mid", top->transform());
        Recorder* leaf = AddRecorder(engine, "leaf", mid->transform());
        GameObject* off = engine.CreateGameObject("off");
        off->SetActive(false);
        // The leaf has to be started before it leaves, or a Start line would turn up in the last
        // comparison.
        engine.Step();
        c.leave(top, mid, leaf->gameObject(), off);
        // Leaving writes OnDisable at once; clearing it lets the next check cover the step alone.
        TraceLog().clear();
        engine.Step();
        EXPECT_EQ(TraceOf("leaf."), Strings{});
        c.back(top, mid, leaf->gameObject(), off);
        engine.Step();
        // Coming back brings OnEnable and the updates, but no second Awake or Start.
        EXPECT_EQ(TraceOf("leaf."), (Strings{"leaf.OnEnable", "leaf.FixedUpdate", "leaf.Update", "leaf.LateUpdate"}));
        DestroyImmediate(top);
        // In the last case the leaf still hangs under this object, so destroying top alone would
        // leave it behind for good.
        DestroyImmediate(off);
    }
}

TEST_F(EngineTest, ComponentsAddedOrBuiltUnderAnInactiveObjectWaitForIt) {
    GameObject* off = engine.CreateGameObject("off");
    off->SetActive(false);
    AddRecorder(engine, "added", off->transform());
    // Here the object is inactive from its own description, so the child must not wake even during
    // the build.
    GameObject* built = engine.InstantiateJson(
        {{"name", "built"},
         {"active", false},
         {"children", {{{"name", "inner"}, {"components", {{{"type", "Recorder"}, {"label", "inner"}}}}}}}},
        "inline");
    ASSERT_NE(built, nullptr);
    engine.Step();
    EXPECT_EQ(TraceOf("added."), Strings{});
    EXPECT_EQ(TraceOf("inner."), Strings{});
    off->SetActive(true);
    built->SetActive(true);
    // Both recorders now go through the full sequence from Awake on, as nothing of it ran while
    // they were inactive.
    engine.Step();
    EXPECT_EQ(TraceOf("added."), (Strings{"added.Awake", "added.OnEnable", "added.Start", "added.FixedUpdate",
                                          "added.Update", "added.LateUpdate"}));
    EXPECT_EQ(TraceOf("inner."), (Strings{"inner.Awake", "inner.OnEnable", "inner.Start", "inner.FixedUpdate",
                                          "inner.Update", "inner.LateUpdate"}));
}
