#include "EngineFixture.h"

#include <functional>
#include <memory>

using namespace qx;
using Strings = std::vector<std::string>;

namespace {
Recorder* AddRecorder(GameObject* go, const std::string& label) {
    auto* r = go->AddComponent<Recorder>();
    r->label = label;
    return r;
}

// Notes in its OnDestroy whether a handle to a component of an earlier tree still reads alive.
class Witness : public Component {
public:
    Ref<Recorder> earlier;
    void OnDestroy() override { Trace(std::string("witness.").append(earlier ? "alive" : "gone")); }
};

// Its OnDisable changes the dying tree's component lists: adds a recorder to one object and
// destroys a component of another on its own.
class Reshaper : public Component {
public:
    Ref<GameObject> grow;
    Ref<Component> cut;
    Ref<Recorder> grown;
    void OnDisable() override {
        Trace("reshaper.OnDisable");
        if (grow) grown = grow->AddComponent<Recorder>();
        if (cut) DestroyImmediate(cut.get());
    }
};

// Takes its first handles to itself and its object only in OnDestroy, and keeps them past the end.
class LateHandles : public Component {
public:
    static inline std::vector<Ref<Object>> kept;
    void OnDestroy() override {
        Ref<LateHandles> self = this;
        Ref<GameObject> owner = gameObject();
        Trace(std::string("late.").append(self && owner ? "alive" : "gone"));
        kept.push_back(self);
        kept.push_back(owner);
    }
};

// Destroys another object now from its OnDestroy: a teardown inside a teardown.
class TakesObject : public Component {
public:
    Ref<GameObject> target;
    void OnDestroy() override {
        Trace("taker.OnDestroy");
        if (target) DestroyImmediate(target.get());
    }
};

// The ways two trees end, the first before the second: destroyed now, at the frame's end, by a
// scene change, with the engine (no function: the test drops the engine).
struct TwoTreeEnd {
    const char* how;
    std::function<void(Engine&, GameObject* first, GameObject* second)> end;
};
const std::vector<TwoTreeEnd>& TwoTreeEnds() {
    static const std::vector<TwoTreeEnd> ends{
        {"destroyed now", [](Engine& en, GameObject* first, GameObject* second) {
             en.DestroyImmediate(first);
             en.DestroyImmediate(second);
         }},
        {"destroyed at the frame's end", [](Engine& en, GameObject* first, GameObject* second) {
             en.Destroy(first);
             en.Destroy(second);
             en.Step();
         }},
        {"scene change", [](Engine& en, GameObject*, GameObject*) { en.LoadSceneNow("One"); }},
        {"engine end", nullptr},
    };
    return ends;
}

Strings Ends(const Strings& trace) {
    Strings out;
    for (const auto& s : trace)
        if (s.find(".OnDisable") != std::string::npos || s.find(".OnDestroy") != std::string::npos ||
            s.rfind("witness.", 0) == 0)
            out.push_back(s);
    return out;
}
} // namespace

QX_COMPONENT(Witness) {}
QX_COMPONENT(Reshaper) {}
QX_COMPONENT(LateHandles) {}
QX_COMPONENT(TakesObject) {}

// Two trees: a (a1 a2) > [b (b1) > c (c1), d (d1)], then e (e1, a witness of a1).
TEST_F(EngineTest, ATreeEndsWithEveryOnDisableInTreeOrderThenEveryOnDestroyHoweverItGoes) {
    const Strings expected{"a1.OnDisable", "a2.OnDisable", "b1.OnDisable", "c1.OnDisable", "d1.OnDisable",
                           "a1.OnDestroy", "a2.OnDestroy", "b1.OnDestroy", "c1.OnDestroy", "d1.OnDestroy",
                           "e1.OnDisable", "e1.OnDestroy", "witness.gone"};
    for (const TwoTreeEnd& k : TwoTreeEnds()) {
        SCOPED_TRACE(k.how);
        TraceLog().clear();
        auto own = std::make_unique<Engine>();
        Engine& en = *own;
        GameObject* a = en.CreateGameObject("a");
        Recorder* a1 = AddRecorder(a, "a1");
        AddRecorder(a, "a2");
        GameObject* b = en.CreateGameObject("b", a->transform());
        AddRecorder(b, "b1");
        AddRecorder(en.CreateGameObject("c", b->transform()), "c1");
        AddRecorder(en.CreateGameObject("d", a->transform()), "d1");
        GameObject* e = en.CreateGameObject("e");
        AddRecorder(e, "e1");
        e->AddComponent<Witness>()->earlier = a1;
        en.Step();
        Ref<Recorder> handle = a1;
        if (k.end) {
            k.end(en, a, e);
        } else {
            own.reset();
        }
        EXPECT_EQ(Ends(TraceLog()), expected);
        EXPECT_FALSE(handle);
        if (own) {
            EXPECT_EQ(en.Find("a"), nullptr);
        }
    }
}

TEST_F(EngineTest, AnOnDisableThatAddsOrRemovesComponentsOfTheDyingTreeLeavesNoneBehind) {
    struct Case {
        const char* what;
        bool growOwn;  // the recorder goes to the reshaper's own object, else to a later one
        bool cut;      // v1 is destroyed on its own
        Strings expected;
    };
    const Case cases[] = {
        {"later object grows, another loses one", false, true,
         {"reshaper.OnDisable", "v1.OnDisable", "v1.OnDestroy", "t1.OnDisable", "g1.OnDisable", "grow.OnDisable",
          "v2.OnDisable", "z.OnDisable", "t1.OnDestroy", "g1.OnDestroy", "grow.OnDestroy", "v2.OnDestroy",
          "z.OnDestroy"}},
        {"own object grows", true, false,
         {"reshaper.OnDisable", "t1.OnDisable", "top.OnDisable", "g1.OnDisable", "v1.OnDisable", "v2.OnDisable",
          "z.OnDisable", "t1.OnDestroy", "top.OnDestroy", "g1.OnDestroy", "v1.OnDestroy", "v2.OnDestroy",
          "z.OnDestroy"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        GameObject* top = engine.CreateGameObject("top");
        auto* reshaper = top->AddComponent<Reshaper>();
        AddRecorder(top, "t1");
        GameObject* grow = engine.CreateGameObject("grow", top->transform());
        AddRecorder(grow, "g1");
        GameObject* victim = engine.CreateGameObject("victim", top->transform());
        Recorder* v1 = AddRecorder(victim, "v1");
        AddRecorder(victim, "v2");
        AddRecorder(engine.CreateGameObject("tail", top->transform()), "z");
        reshaper->grow = k.growOwn ? top : grow;
        if (k.cut) reshaper->cut = v1;
        engine.Step();
        TraceLog().clear();
        Ref<Recorder> cutHandle = v1;
        engine.DestroyImmediate(top);
        // The recorder added while its object was still active woke before it went.
        const std::string added = k.growOwn ? "top." : "grow.";
        EXPECT_EQ(TraceOf(added + "Awake"), Strings{added + "Awake"});
        EXPECT_EQ(Ends(TraceLog()), k.expected);
        EXPECT_FALSE(reshaper->grown);
        EXPECT_FALSE(cutHandle);
        engine.Step();
        EXPECT_EQ(engine.ObjectCount(), 0u);
    }
}

// A handle made for the first time late (inside OnDestroy, or from a pointer to a destroyed object
// whose memory the engine still holds) follows the object's life like one made at its creation.
TEST_F(EngineTest, AHandleFirstTakenWhileAnObjectGoesReadsAliveUntilItIsGone) {
    struct Case {
        const char* how;
        bool component;  // only the component is destroyed, its object stays
        std::function<void(Engine&, GameObject*, LateHandles*)> end;
    };
    const Case cases[] = {
        {"object destroyed now", false, [](Engine& en, GameObject* go, LateHandles*) { en.DestroyImmediate(go); }},
        {"component destroyed now", true, [](Engine& en, GameObject*, LateHandles* c) { en.DestroyImmediate(c); }},
        {"destroyed at the frame's end", false, [](Engine& en, GameObject* go, LateHandles*) {
             en.Destroy(go);
             en.Step();
         }},
        {"scene change", false, [](Engine& en, GameObject*, LateHandles*) { en.LoadSceneNow("One"); }},
        {"engine end", false, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.how);
        TraceLog().clear();
        LateHandles::kept.clear();
        auto own = std::make_unique<Engine>();
        GameObject* go = own->CreateGameObject("late");
        auto* c = go->AddComponent<LateHandles>();
        GameObject* bystander = own->CreateGameObject("bystander");
        own->Step();
        if (k.end) {
            k.end(*own, go, c);
        } else {
            own.reset();
        }
        EXPECT_EQ(TraceOf("late."), Strings{"late.alive"});
        ASSERT_EQ(LateHandles::kept.size(), 2u);
        EXPECT_FALSE(LateHandles::kept[0]);
        EXPECT_EQ(static_cast<bool>(LateHandles::kept[1]), k.component);
        if (std::string_view(k.how).ends_with("now")) {
            // Destroyed but not yet freed: a new handle from the pointer reads null at once.
            EXPECT_FALSE(Ref<LateHandles>(c));
            EXPECT_EQ(static_cast<bool>(Ref<GameObject>(go)), k.component);
            EXPECT_EQ(static_cast<bool>(Ref<Transform>(go->transform())), k.component);  // its first handle
            EXPECT_TRUE(Ref<GameObject>(bystander));
        }
    }
    LateHandles::kept.clear();
}

// a (a1, taker, a2) > b (b1), then x (x1): the taker ends x in the middle of a's ends; a's own go
// on in order afterwards and x is not ended twice.
TEST_F(EngineTest, AnObjectDestroyedNowInsideATeardownEndsThereAndTheTeardownGoesOn) {
    const Strings expected{"a1.OnDisable", "a2.OnDisable", "b1.OnDisable", "a1.OnDestroy", "taker.OnDestroy",
                           "x1.OnDisable", "x1.OnDestroy", "a2.OnDestroy", "b1.OnDestroy"};
    struct Case {
        const char* how;
        std::function<void(Engine&, GameObject* a)> end;
    };
    const Case cases[] = {
        {"destroyed now", [](Engine& en, GameObject* a) { en.DestroyImmediate(a); }},
        {"scene change", [](Engine& en, GameObject*) { en.LoadSceneNow("One"); }},
        {"engine end", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.how);
        TraceLog().clear();
        auto own = std::make_unique<Engine>();
        GameObject* a = own->CreateGameObject("a");
        AddRecorder(a, "a1");
        auto* taker = a->AddComponent<TakesObject>();
        AddRecorder(a, "a2");
        Ref<Recorder> b1 = AddRecorder(own->CreateGameObject("b", a->transform()), "b1");
        GameObject* x = own->CreateGameObject("x");
        Ref<Recorder> x1 = AddRecorder(x, "x1");
        taker->target = x;
        own->Step();
        if (k.end) {
            k.end(*own, a);
        } else {
            own.reset();
        }
        EXPECT_EQ(Ends(TraceLog()), expected);
        EXPECT_FALSE(b1);
        EXPECT_FALSE(x1);
    }
}

namespace {
// In its OnDisable, notes its object's siblings as the parent lists them; in OnDisable and
// OnDestroy, whether every handle into the dying tree still reads alive.
class SiblingProbe : public Component {
public:
    static inline std::vector<Ref<Object>>* handles = nullptr;
    void OnDisable() override {
        std::string seen = "probe.OnDisable";
        for (Transform* t : transform()->parent()->Children()) seen.append(" ").append(t->gameObject()->name);
        Trace(seen.append(" at ").append(std::to_string(transform()->GetSiblingIndex())));
        NoteHandles();
    }
    void OnDestroy() override { NoteHandles(); }

private:
    void NoteHandles() {
        size_t alive = 0;
        for (auto& h : *handles) alive += h ? 1 : 0;
        Trace(std::string("probe.alive.").append(alive == handles->size() ? "all" : "not all"));
    }
};

// Depth first, self first, through the public tree: what a teardown must visit, in order.
void Preorder(Transform* t, std::vector<GameObject*>& out) {
    out.push_back(t->gameObject());
    for (int i = 0; i < t->childCount(); ++i) Preorder(t->GetChild(i), out);
}

Strings Ending(const Strings& trace, const std::string& suffix) {
    Strings out;
    for (const auto& s : trace)
        if (s.ends_with(suffix)) out.push_back(s);
    return out;
}
} // namespace

QX_COMPONENT(SiblingProbe) {}

// A tree wider and deeper than the teardown's fetch distances, whose child lists have gaps (children
// moved away or destroyed on their own earlier, the last one too), ended whole, with and without an
// OnDisable that edits two component lists midway.
TEST_F(EngineTest, AWideTreeWithGapsEndsInTreeOrderWithEveryObjectAndComponentMarkedGone) {
    for (bool reshape : {false, true}) {
        SCOPED_TRACE(reshape ? "an OnDisable edits lists" : "no edits");
        TraceLog().clear();
        GameObject* top = engine.CreateGameObject("top");
        GameObject* elsewhere = engine.CreateGameObject("elsewhere");
        std::vector<GameObject*> kids;
        for (int i = 0; i < 60; ++i) {
            GameObject* kid = engine.CreateGameObject(std::string("k").append(std::to_string(i)), top->transform());
            kids.push_back(kid);
            for (int r = 0; r < i % 4; ++r) AddRecorder(kid, std::string(kid->name).append(".").append(std::to_string(r)));
            for (int d = 0; d < i % 3; ++d) {
                GameObject* sub = engine.CreateGameObject(std::string(kid->name).append("s").append(std::to_string(d)),
                                                          kid->transform());
                AddRecorder(sub, sub->name);
            }
        }
        for (size_t i : {3, 17, 18, 40}) kids[i]->transform()->SetParent(elsewhere->transform());
        for (size_t i : {5, 59}) engine.DestroyImmediate(kids[i]);
        GameObject* probed = kids[30];
        probed->AddComponent<SiblingProbe>();
        Reshaper* reshaper = nullptr;
        if (reshape) {
            reshaper = kids[10]->AddComponent<Reshaper>();
            reshaper->grow = kids[50];
            reshaper->cut = kids[21]->GetComponent<Recorder>();
        }
        engine.Step();

        // What is expected, taken through the public tree before the end.
        std::vector<GameObject*> order;
        Preorder(top->transform(), order);
        std::vector<Ref<Object>> handles;
        std::vector<Object*> raw;  // about half of them never get a handle
        Strings disables, destroys;
        for (GameObject* g : order) {
            raw.push_back(g);
            if (raw.size() % 3 == 0) handles.emplace_back(g);
            for (auto& c : g->Components()) {
                raw.push_back(c.get());
                // The cut one goes early by design; every other handle reads alive to the end.
                if (raw.size() % 2 == 0 && !(reshaper && c.get() == reshaper->cut.get())) handles.emplace_back(c.get());
                const auto* r = dynamic_cast<Recorder*>(c.get());
                const std::string label = r ? r->L() : dynamic_cast<SiblingProbe*>(c.get()) ? "probe" : "";
                if (label.empty()) continue;
                if (reshape && label == "k21.0") continue;  // cut on its own, ends inside the reshaper's OnDisable
                disables.push_back(label + ".OnDisable");
                if (r) destroys.push_back(label + ".OnDestroy");
                if (reshape && label == "k50.1") {  // the grown recorder, last on its object
                    disables.push_back("k50.OnDisable");
                    destroys.push_back("k50.OnDestroy");
                }
            }
            if (reshape && g == kids[10]) {  // the reshaper comes last on its object
                disables.push_back("reshaper.OnDisable");
                disables.push_back("k21.0.OnDisable");
                destroys.insert(destroys.begin(), "k21.0.OnDestroy");
            }
        }
        std::string probeSeen = "probe.OnDisable";
        for (Transform* t : top->transform()->Children()) probeSeen.append(" ").append(t->gameObject()->name);
        probeSeen.append(" at ").append(std::to_string(probed->transform()->GetSiblingIndex()));
        SiblingProbe::handles = &handles;
        TraceLog().clear();
        engine.DestroyImmediate(top);

        Strings seenDisables;  // the probe's entry shortened to its callback
        for (const auto& s : TraceLog())
            if (s.ends_with(".OnDisable") || s.starts_with("probe.OnDisable "))
                seenDisables.push_back(s.substr(0, s.find(' ')));
        EXPECT_EQ(seenDisables, disables);
        EXPECT_EQ(TraceOf(probeSeen), Strings{probeSeen});
        EXPECT_EQ(TraceOf("probe.alive."), (Strings{"probe.alive.all", "probe.alive.all"}));
        EXPECT_EQ(Ending(TraceLog(), ".OnDestroy"), destroys);
        for (size_t i = 0; i < raw.size(); ++i) EXPECT_FALSE(raw[i]->IsAlive()) << i;
        for (size_t i = 0; i < handles.size(); ++i) EXPECT_FALSE(handles[i]) << i;
        if (reshape) {
            EXPECT_EQ(TraceOf("k50.Awake"), Strings{"k50.Awake"});
            EXPECT_FALSE(reshaper->grown);
        }
        SiblingProbe::handles = nullptr;
        engine.DestroyImmediate(elsewhere);
        engine.Step();
        EXPECT_EQ(engine.ObjectCount(), 0u);
    }
}

namespace {
// No teardown callbacks of its own: a teardown never calls it, only marks it gone.
class Quiet : public Component {
public:
    static inline int updates = 0;
    void Update() override { ++updates; }
};

Routine Forever() {
    for (;;) co_await NextStep{};
}

// In its OnDisable, notes whether a routine hosted by a component met earlier still runs and takes
// the first handle to a quiet component; on a later tree, notes in OnDestroy whether that handle
// reads gone.
class RoutineWatch : public Component {
public:
    static inline Ref<Quiet> taken;
    RoutineHandle watched;
    Quiet* bare = nullptr;
    bool checkTaken = false;
    void OnDisable() override {
        if (checkTaken) return;
        Trace(std::string("watch.").append(watched.IsRunning() ? "running" : "stopped"));
        taken = bare;
    }
    void OnDestroy() override {
        if (checkTaken) Trace(std::string("taken.").append(taken ? "alive" : "gone"));
    }
};
} // namespace

QX_COMPONENT(Quiet) {}
QX_COMPONENT(RoutineWatch) {}

// Components with and without teardown callbacks mixed on objects whose lists lose a component
// first: every recorder still ends, past the first 32 components too, including one moved down
// across that boundary by the removal.
TEST_F(EngineTest, TeardownCallsFollowTheirComponentsWhenAnEarlierOneLeavesTheList) {
    struct Case {
        const char* what;
        int quietBefore;  // quiet components ahead of the recorders
        int cut;          // index in the list (the transform is 0) destroyed on its own first
    };
    const Case cases[] = {
        {"a recorder leaves", 1, 2},
        {"a quiet one leaves", 1, 1},
        {"a long list loses its second", 31, 1},  // the first recorder moves from 32 to 31
        {"a long list loses one far down", 31, 33},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        GameObject* go = engine.CreateGameObject("long");
        for (int i = 0; i < k.quietBefore; ++i) go->AddComponent<Quiet>();
        Strings expected;
        for (int i = 0; i < 4; ++i) {
            AddRecorder(go, std::string("r").append(std::to_string(i)));
            go->AddComponent<Quiet>();
        }
        engine.Step();
        Component* cut = go->Components()[static_cast<size_t>(k.cut)].get();
        auto* cutRecorder = dynamic_cast<Recorder*>(cut);
        engine.DestroyImmediate(cut);
        for (auto& c : go->Components())
            if (auto* r = dynamic_cast<Recorder*>(c.get())) expected.push_back(r->L().append(".OnDisable"));
        const size_t disables = expected.size();
        for (size_t i = 0; i < disables; ++i)
            expected.push_back(expected[i].substr(0, expected[i].find('.')).append(".OnDestroy"));
        TraceLog().clear();
        engine.DestroyImmediate(go);
        EXPECT_EQ(Ends(TraceLog()), expected);
        EXPECT_EQ(expected.size(), cutRecorder ? 6u : 8u);
        engine.Step();
    }
}

// However a tree ends, a component the teardown never calls reads gone and runs no more, a routine
// it hosts stops at its place in the order, as its callbacks would have, and a handle to it first
// taken in a callback reads gone in the callbacks of the trees that end after it.
TEST_F(EngineTest, AComponentWithoutTeardownCallbacksStillEndsWithItsTree) {
    for (const TwoTreeEnd& k : TwoTreeEnds()) {
        SCOPED_TRACE(k.how);
        TraceLog().clear();
        auto own = std::make_unique<Engine>();
        GameObject* top = own->CreateGameObject("top");
        Ref<Quiet> plain = top->AddComponent<Quiet>();
        auto* host = own->CreateGameObject("host", top->transform())->AddComponent<Quiet>();
        RoutineHandle routine = host->StartCoroutine(Forever());
        auto* watch = own->CreateGameObject("watch", top->transform())->AddComponent<RoutineWatch>();
        watch->watched = routine;
        watch->bare = own->CreateGameObject("bare", top->transform())->AddComponent<Quiet>();
        own->CreateGameObject("silent", top->transform())->AddComponent<Quiet>();  // never has a handle
        GameObject* after = own->CreateGameObject("after");
        after->AddComponent<RoutineWatch>()->checkTaken = true;
        own->Step();
        ASSERT_TRUE(routine.IsRunning());
        if (k.end) {
            k.end(*own, top, after);
        } else {
            own.reset();
        }
        EXPECT_EQ(TraceOf("watch."), Strings{"watch.stopped"});
        EXPECT_EQ(TraceOf("taken."), Strings{"taken.gone"});
        EXPECT_FALSE(plain);
        EXPECT_FALSE(RoutineWatch::taken);
        RoutineWatch::taken.reset();
        if (!own) continue;
        const int updates = Quiet::updates;
        own->Step();
        own->Step();
        EXPECT_EQ(Quiet::updates, updates);
    }
}
