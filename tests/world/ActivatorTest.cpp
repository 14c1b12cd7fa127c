// Contact activators, relays and event targets, with the shipped hero where contacts matter.
#include <gtest/gtest.h>

#include <algorithm>

#include "WorldProbes.h"
#include "gameplay/HeroRig.h"
#include "platform/Log.h"
#include "world/ActActivateScr.h"
#include "world/ActiveBlock.h"
#include "world/EventActivateScr.h"

namespace {
class ActivatorTest : public HeroRig {
protected:
    // A unit block standing on the floor at x, pressing a probe on its own object.
    ActiveBlock* Block(float x, float y = 0.5f) {
        qx::GameObject* go = Tile(x, y);
        probe = go->AddComponent<TargetProbe>();
        return go->AddComponent<ActiveBlock>();
    }
    qx::GameObject* Tagged(const char* tag) {
        qx::GameObject* go = engine.CreateGameObject(tag);
        go->tag = tag;
        go->AddComponent<qx::BoxCollider2D>()->SetIsTrigger(true);
        return go;
    }
    TargetProbe* probe = nullptr;
};
} // namespace

TEST_F(ActivatorTest, AHeroAtTheSidePressesOnlyWhilePushingAndFromAboveAlways) {
    Floor(-5, 12);
    ActiveBlock* block = Block(3);
    Spawn(0, 0);
    hero->SetSignal(1); // run right into the block
    Steps(60);
    ASSERT_GT(probe->activations, 0);
    EXPECT_TRUE(probe->on);
    EXPECT_TRUE(block->active);

    hero->SetSignal(3); // stand against it without pushing
    Steps(3);
    EXPECT_FALSE(probe->on);
    const int deactivations = probe->deactivations;
    Steps(5);
    EXPECT_GT(probe->deactivations, deactivations) << "a lasting side contact is judged every step";
    EXPECT_FALSE(block->active);

    hero->AddPos(qx::Vector3{3, 1.45f, 0} - Pos()); // on top of it
    Land();
    Steps(2);
    EXPECT_TRUE(probe->on);
}

TEST_F(ActivatorTest, PressersOnceAndContinueChecksAndTheHookDecideWhenTheTargetHears) {
    struct Row {
        bool once, cont;
        int activationsAfterTwo;  // two pressers arrive
        bool onAfterFirstLeaves;  // one of them leaves
    };
    const Row rows[] = {{false, false, 2, true}, {true, false, 1, true}, {false, true, 2, false}, {true, true, 1, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "once " << row.once << " continue " << row.cont);
        ActiveBlock* block = Block(0);
        block->OnceCheck = row.once;
        block->ContinueCheck = row.cont;
        qx::GameObject* a = engine.CreateGameObject("a");
        qx::GameObject* b = engine.CreateGameObject("b");
        block->Activate(a);
        block->Activate(b);
        EXPECT_EQ(probe->activations, row.activationsAfterTwo);
        block->Deactivate(a);
        EXPECT_EQ(probe->on, row.onAfterFirstLeaves);
        block->Deactivate(b);
        EXPECT_FALSE(probe->on);
    }

    // The hook inside the trigger area holds the target even when every presser has gone.
    ActiveBlock* block = Block(10);
    qx::GameObject* hookGo = Tagged("PlayerStuff");
    qx::GameObject* crate = engine.CreateGameObject("crate");
    block->OnTriggerEnter2D(hookGo->GetComponent<qx::Collider2D>());
    EXPECT_TRUE(block->isHook);
    block->Activate(crate);
    block->Deactivate(crate);
    EXPECT_TRUE(probe->on);
    block->OnTriggerExit2D(hookGo->GetComponent<qx::Collider2D>());
    EXPECT_FALSE(block->isHook);
    EXPECT_FALSE(probe->on);

    // Contacts that end without having begun never take the count below zero.
    qx::GameObject* heroish = Tagged("Player");
    qx::Collision2D ended;
    ended.collider = heroish->GetComponent<qx::Collider2D>();
    block->OnCollisionExit2D(ended);
    block->OnCollisionExit2D(ended);
    EXPECT_EQ(block->actCount, 0);

    // A switched-off block ignores presses; a restart forgets pressers and turns the target off.
    block->Activate(crate);
    ASSERT_TRUE(probe->on);
    block->Refresh();
    EXPECT_FALSE(probe->on);
    EXPECT_TRUE(block->goList.empty());
    block->SetActive(false);
    block->Activate(crate);
    EXPECT_FALSE(probe->on);
}

TEST_F(ActivatorTest, RelaysPassOnAndALoopOfRelaysStopsAtTheHundredAndFirstActivation) {
    qx::LogCapture log;
    qx::GameObject* aGo = engine.CreateGameObject("a");
    qx::GameObject* bGo = engine.CreateGameObject("b");
    qx::GameObject* end = engine.CreateGameObject("end");
    auto* target = end->AddComponent<TargetProbe>();
    auto* setter = end->AddComponent<SetterProbe>();
    // Targets are gathered at creation: b and the end exist before a's relay is made.
    auto* b = bGo->AddComponent<ActActivateScr>();
    b->goList = {aGo};
    auto* a = aGo->AddComponent<ActActivateScr>();
    a->goList = {bGo, end};
    a->setterOnCol = {end};
    a->setterOnExit = {end};
    a->Awake();
    b->Awake();
    ASSERT_EQ(a->itasMas.size(), 2u);

    a->Activate(nullptr);
    EXPECT_EQ(target->activations, ActActivateScr::MAX_ACTIVATIONS);
    EXPECT_EQ(setter->fired, ActActivateScr::MAX_ACTIVATIONS);
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(), [](auto& l) { return l.text == "STOP"; }), 1);
    a->Activate(nullptr);
    EXPECT_EQ(target->activations, ActActivateScr::MAX_ACTIVATIONS) << "still cut until a deactivation";

    // The loop deactivates through both relays once and ends.
    a->Dectivate(nullptr);
    EXPECT_EQ(target->deactivations, 1);
    EXPECT_EQ(setter->fired, ActActivateScr::MAX_ACTIVATIONS + 1);
    EXPECT_FALSE(a->active);
    EXPECT_EQ(a->xxxx, 0);
    a->Activate(end); // the loop runs once more to the cut
    EXPECT_EQ(target->activations, 2 * ActActivateScr::MAX_ACTIVATIONS);
    EXPECT_EQ(target->lastSource, end) << "the source that reached the relay is passed through";
}

TEST_F(ActivatorTest, AnEventTargetFiresOnlyOnRealChangesAndRepeatsItsEventWhileHeld) {
    qx::GameObject* go = engine.CreateGameObject("events");
    qx::GameObject* on = engine.CreateGameObject("on");
    qx::GameObject* off = engine.CreateGameObject("off");
    auto* onSetter = on->AddComponent<SetterProbe>();
    auto* offSetter = off->AddComponent<SetterProbe>();
    auto* ev = go->AddComponent<EventActivateScr>();
    ev->setterOnCol = {on};
    ev->setterOnExit = {off};
    ev->Awake();
    int heldEvents = 0, offEvents = 0;
    ev->onActivate.AddListener([&](bool v) { heldEvents += v; });
    ev->onDeactivate.AddListener([&](bool v) { offEvents += !v; });

    ev->Activate(nullptr);
    ev->Activate(nullptr);
    EXPECT_EQ(onSetter->fired, 1);
    EXPECT_EQ(heldEvents, 1);
    Steps(3);
    EXPECT_EQ(heldEvents, 4) << "once more every frame while active";
    ev->Dectivate(nullptr);
    ev->Dectivate(nullptr);
    EXPECT_EQ(offSetter->fired, 1);
    EXPECT_EQ(offEvents, 1);
    Steps(3);
    EXPECT_EQ(heldEvents, 4);
}
