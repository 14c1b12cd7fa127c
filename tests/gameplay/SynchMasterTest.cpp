/*
 * Checks how the sync master collects the world's objects at level start and puts them back on a
 * respawn. Small components write each Check and Refresh call into a shared journal, so the tests
 * can compare the exact order of calls. The world has to exist before GameScr is added, and
 * GameScr before SynchMaster, because both gather objects when they start. GameScr numbers the
 * active replicated objects in comMas, while SynchMaster lists inactive ones too.
 */
#include <gtest/gtest.h>

#include "foundation/IRefresh.h"
#include "gameplay/GameScr.h"
#include "gameplay/SynchMaster.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "support/TempDataFolder.h"
#include "world/CommonObjScr.h"
#include "world/DestroyOnRefresh.h"
#include "world/GroundRefreshScr.h"
#include "world/RefreshEvent.h"

namespace {
// Points to the running test's list of lines and is null otherwise, so the components test it
// before they write.
std::vector<std::string>* journal = nullptr;

// Remembers where and whether its object was at level start, and goes back there.
class StartKeeper : public qx::Component, public IRefresh {
public:
    qx::Vector3 start;
    bool wasActive = true;
    int checks = 0;
    // Takes the snapshot that Refresh goes back to. An object registered late never gets this call
    // and goes back to the default values: the origin, active.
    void Check() override {
        ++checks;
        start = transform()->position();
        wasActive = gameObject()->activeSelf();
        if (journal) journal->push_back("check " + gameObject()->name);
    }
    void Refresh() override {
        transform()->SetPosition(start);
        gameObject()->SetActive(wasActive);
        if (journal) journal->push_back("refresh " + gameObject()->name);
    }
};

// Throws on purpose, to show that one failing object does not stop the others from being
// refreshed.
class Broken : public qx::Component, public IRefresh {
public:
    void Check() override {}
    void Refresh() override { throw std::runtime_error("broken"); }
};

class CountingPickup : public GroundRefreshScr {
public:
    int refreshes = 0;
    void Refresh() override { ++refreshes; }
};

// Records the actions it is given instead of carrying them out. Its journal lines start with "cos"
// to tell them from those of a StartKeeper on the same object.
class Replicated : public CommonObjScr {
public:
    std::vector<int> acts;
    void Act(int act, PlayerGOscr*, qx::Vector3) override { acts.push_back(act); }
    void Refresh() override {
        if (journal) journal->push_back("cos refresh " + gameObject()->name);
    }
};
} // namespace

QX_COMPONENT(StartKeeper) {}
QX_COMPONENT(Broken) {}
QX_COMPONENT(CountingPickup) {}
QX_COMPONENT(Replicated) {}

// The world holds a with its child b, and beside them c, which is switched off before GameScr
// starts. Objects a and c also carry a replicated component.
class SynchMasterTest : public ::testing::Test {
protected:
    SynchMasterTest() {
        journal = &lines;
        qx::GameObject* controller = engine.CreateGameObject("GameController");
        world = engine.CreateGameObject("world");
        a = Child(world, "a");
        b = Child(a, "b");
        c = Child(world, "c");
        for (qx::GameObject* go : {a, b, c})
            go->AddComponent<StartKeeper>();
        cosA = a->AddComponent<Replicated>();
        cosC = c->AddComponent<Replicated>();
        c->SetActive(false);
        controller->AddComponent<GameScr>();
        sm = engine.CreateGameObject("SynchMaster")->AddComponent<SynchMaster>();
    }
    // Members are destroyed in reverse order, so lines goes before the engine. Clearing the
    // pointer first keeps components that are torn down with the engine from writing into a list
    // that is gone.
    ~SynchMasterTest() override { journal = nullptr; }

    qx::GameObject* Child(qx::GameObject* parent, const char* name) {
        return engine.CreateGameObject(name, parent->transform());
    }

    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    std::vector<std::string> lines;
    qx::GameObject *world, *a, *b, *c;
    Replicated *cosA, *cosC;
    SynchMaster* sm;
};

// The child b comes before c, the sibling of its parent, which shows the walk goes down before it
// goes on. Each object is checked once even though both GameScr and SynchMaster have started.
TEST_F(SynchMasterTest, WalksTheWorldDepthFirstInactiveObjectsIncludedCheckingEachOnce) {
    EXPECT_EQ(lines, (std::vector<std::string>{"check a", "check b", "check c"}));
    ASSERT_EQ(sm->COSlist.size(), 2u);
    EXPECT_EQ(sm->COSlist[1].get(), cosC);
    // Actions reach active objects only: the inactive one has no id there.
    ASSERT_EQ(GameScr::instance->comMas.size(), 1u);
    EXPECT_EQ(GameScr::instance->comMas[0].get(), cosA);
}

// The level controller's walk serves the sync master when nothing was made since; an object made in
// between is walked again, not missed.
TEST(SynchMasterCensus, TheControllersWalkIsReusedOnlyWhileTheWorldIsUnchanged) {
    for (const bool madeBetween : {false, true}) {
        SCOPED_TRACE(madeBetween ? "an object made in between" : "nothing made in between");
        std::vector<std::string> lines;
        journal = &lines;
        TempDataFolder data;
        qx::Engine engine;
        qx::GameObject* controller = engine.CreateGameObject("GameController");
        qx::GameObject* world = engine.CreateGameObject("world");
        qx::GameObject* a = engine.CreateGameObject("a", world->transform());
        qx::GameObject* c = engine.CreateGameObject("c", world->transform());
        a->AddComponent<StartKeeper>();
        c->AddComponent<StartKeeper>();
        auto* cosA = a->AddComponent<Replicated>();
        auto* cosC = c->AddComponent<Replicated>();
        c->SetActive(false);
        // Made before GameScr starts, so that in the first case no object at all is created
        // between the two walks.
        qx::GameObject* holder = engine.CreateGameObject("SynchMaster");
        controller->AddComponent<GameScr>();
        std::vector<std::string> want{"check a", "check c"};
        std::vector<Replicated*> listed{cosA, cosC};
        if (madeBetween) {
            qx::GameObject* d = engine.CreateGameObject("d", world->transform());
            d->AddComponent<StartKeeper>();
            listed.push_back(d->AddComponent<Replicated>());
            want.push_back("check d");
        }
        // Drops whatever was written so far; what follows comes from the start of the sync master
        // alone.
        lines.clear();
        auto* sm = holder->AddComponent<SynchMaster>();
        EXPECT_EQ(lines, want);
        ASSERT_EQ(sm->COSlist.size(), listed.size());
        for (size_t i = 0; i < listed.size(); ++i)
            EXPECT_EQ(sm->COSlist[i].get(), listed[i]);
        EXPECT_EQ(sm->IRList.size(), listed.size()); // one keeper per object
        // Stays 1 even with d in the world: d is active, but it was made after GameScr had given
        // out the ids.
        ASSERT_EQ(GameScr::instance->comMas.size(), 1u);
        EXPECT_EQ(GameScr::instance->comMas[0].get(), cosA);
        // The list ends with this round of the loop, so the pointer must not keep its address.
        journal = nullptr;
    }
}

// Object a was moved and c switched on after the start, so both have to go back. The spawned
// object has no start state to return to and is removed instead.
TEST_F(SynchMasterTest, ARespawnPutsMovedAndToggledObjectsBackAndRemovesPlayTimeObjects) {
    a->transform()->SetPosition({5, 5, 0});
    c->SetActive(true);
    qx::GameObject* spawned = engine.CreateGameObject("spawned");
    spawned->AddComponent<DestroyOnRefresh>();
    auto* broken = engine.CreateGameObject("broken")->AddComponent<Broken>();
    sm->AddRefreshTile(broken, true);
    auto* late = engine.CreateGameObject("late")->AddComponent<StartKeeper>();
    sm->AddRefreshTile(late, true);
    // Registering the same object twice must not refresh it twice; the expected lines name late
    // only once.
    sm->AddRefreshTile(late, true);
    // The checks from the level start are dropped, so the list below holds the respawn's calls
    // only.
    lines.clear();

    GameScr::instance->RespawnFromStage();
    engine.RunFrames(1);

    EXPECT_FLOAT_EQ(a->transform()->position().x, 0);
    EXPECT_FALSE(c->activeSelf());
    EXPECT_EQ(engine.Find("spawned"), nullptr);
    EXPECT_EQ(late->checks, 0); // registered late: never checked, restored once
    // Registry order, the broken one logged and skipped, then the replicated objects by id.
    EXPECT_EQ(lines, (std::vector<std::string>{"refresh a", "refresh b", "refresh c", "refresh late",
                                               "cos refresh a"}));
    EXPECT_TRUE(log.Contains("refresh null"));
}

// The queue keeps duplicates: p is added twice and refreshed twice. It is emptied by the run, so a
// second GroundRefresh adds nothing.
TEST_F(SynchMasterTest, SpentPickupsAreReArmedOncePerQueuingAndDestroyedOnesSkipped) {
    auto* p = engine.CreateGameObject("p")->AddComponent<CountingPickup>();
    auto* gone = engine.CreateGameObject("gone")->AddComponent<CountingPickup>();
    sm->AddToGroundList(p);
    sm->AddToGroundList(p);
    sm->AddToGroundList(gone);
    // Destroyed while still queued, which leaves an entry without an object that the refresh has
    // to pass over.
    engine.DestroyImmediate(gone->gameObject());
    sm->GroundRefresh();
    EXPECT_EQ(p->refreshes, 2);
    EXPECT_TRUE(sm->grsList.empty());
    sm->GroundRefresh();
    EXPECT_EQ(p->refreshes, 2);
}

// The received lists may differ in length. Here there are two action ids but one position, so only
// index 0 is applied: a goes to x = 2 and gets action 3, while c gets none.
TEST_F(SynchMasterTest, ALateJoinerSyncAppliesOnlyTheEntriesBothSidesHave) {
    cosA->act_id = 3;
    cosA->state = 7;
    SynchMaster::SyncState s = sm->CollectSync();
    ASSERT_EQ(s.actIds, (std::vector<int>{3, -1}));
    s.positions = {{2, 3, 0}};
    sm->ApplySync(s);
    EXPECT_EQ(cosA->acts, (std::vector<int>{3}));
    EXPECT_EQ(cosA->state, 7);
    EXPECT_FLOAT_EQ(a->transform()->position().x, 2);
    EXPECT_TRUE(cosC->acts.empty());
}
