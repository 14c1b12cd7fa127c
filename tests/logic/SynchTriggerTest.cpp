// The network trigger: a firing is a replicated action, fired on each client that applies it.
#include "logic/SynchTrigger.h"
#include "gameplay/HubFixture.h"
#include "logic/LogicFixture.h"
#include "platform/Registry.h"

using hubtest::Client;
using hubtest::NetDoor;

QX_COMPONENT(NetDoor) {}

class SynchTriggerHubTest : public HubFixture {
protected:
    // One client's copy of the relay. A Relay's position in the vector is its client's position in
    // clients, so relays[1] belongs to the second client.
    struct Relay {
        qx::Ref<SynchTrigger> block;
        qx::Ref<FireProbe> target;
    };
    // The same relay on every client, numbered after the level's own replicated objects.
    std::vector<Relay> AddRelays(bool teamOnly) {
        std::vector<Relay> out;
        // Only clients that have joined by now get a copy, so a test joins everyone before it
        // calls this.
        for (auto& c : clients) {
            c->Use();
            qx::Transform* world = c->engine->Find("world")->transform();
            qx::GameObject* target = c->engine->CreateGameObject("target", world);
            auto* probe = target->AddComponent<FireProbe>();
            auto* block = c->engine->CreateGameObject("relay", world)->AddComponent<SynchTrigger>();
            block->teamOnly = teamOnly;
            block->goList = {target};
            // The number is the list's size before the append, so it is the very index the block
            // gets on the next line: with 3 objects listed it becomes 3 and sits at comMas[3].
            // Appending first would number it one too high.
            block->SetId(static_cast<int>(c->gs->comMas.size()));
            c->gs->comMas.emplace_back(block);
            c->Keep();
            out.push_back({block, probe});
        }
        Frame(1);
        return out;
    }
    // Counts come out in client order: {0, 1} would mean that only the second client's target
    // fired.
    static std::vector<int> Fires(const std::vector<Relay>& relays) {
        std::vector<int> out;
        for (const Relay& r : relays)
            out.push_back(r.target->fired);
        return out;
    }
};

TEST_F(SynchTriggerHubTest, InATeamGameOnePlayersFiringFiresTheTargetsOnEveryClientOnce) {
    Join();
    Client& b = Join();
    auto relays = AddRelays(true);
    b.Use();
    relays[1].block->DoIt();
    EXPECT_EQ(Fires(relays), (std::vector<int>{0, 0})); // nothing before the master has it
    // The firing has to travel before anyone applies it. One fire on each side also shows that the
    // client that called DoIt does not add a local fire of its own.
    Frame(3);
    EXPECT_EQ(Fires(relays), (std::vector<int>{1, 1}));
}

TEST_F(SynchTriggerHubTest, InASharedSoloRoomOnlyARelayThatIsNotTeamOnlyFiresAndThenEverywhere) {
    // Set before the first Join; the assertion below checks that the game really runs in this
    // mode.
    roomMode = 0;
    Client& a = Join();
    Join();
    ASSERT_EQ(GameScr::mode, 0);
    auto teamOnly = AddRelays(true);
    // Both sets sit on the same clients. The second is numbered after the first, because each
    // AddRelays call lengthens comMas, so a firing of one cannot be taken for the other.
    auto open = AddRelays(false);
    a.Use();
    teamOnly[0].block->DoIt();
    open[0].block->DoIt();
    Frame(3);
    EXPECT_EQ(Fires(teamOnly), (std::vector<int>{0, 0}));
    EXPECT_EQ(Fires(open), (std::vector<int>{1, 1}));
}

TEST_F(LogicTest, OfflineATeamOnlyNetworkTriggerDoesNothingExceptInTheEditorsTestPlay) {
    // The first record has a § between the flag and the target, the second has none. The param
    // check below shows that the § is not kept as a target.
    Logic({"41;30;30;30;1;1;;¶;1;§;100;¶;", "41;31;30;30;1;1;;¶;0;100;¶;", Decoration(100)});
    FireProbe* probe = Probe("100");
    auto* teamOnly = Block<SynchTrigger>("30");
    auto* open = Block<SynchTrigger>("31");
    EXPECT_EQ(teamOnly->param, (std::vector<std::string>{"100"}));
    teamOnly->DoIt();
    EXPECT_EQ(probe->fired, 0);
    open->DoIt();
    EXPECT_EQ(probe->fired, 1);
    teamOnly->testMode = true;
    teamOnly->DoIt();
    EXPECT_EQ(probe->fired, 2);
    // An expression refresh may change the flag for a while; a restart puts the start value back.
    teamOnly->testMode = false;
    // The expression 0 replaces the flag of 1 from the record, but only until the respawn.
    teamOnly->SetExpressions({"0"});
    teamOnly->ReplaceConstantsWithExpressions();
    EXPECT_FALSE(teamOnly->teamOnly);
    Gs().RespawnFromStage();
    EXPECT_TRUE(teamOnly->teamOnly);
    EXPECT_EQ(teamOnly->GetParameters(), (std::vector<std::string>{"1"}));
}

TEST_F(LogicTest, ANetworkTriggerThatWasOffAtTheStartNeverActsInAnotherObjectsName) {
    // The first is numbered 0; the second, placed switched off, has no number of its own.
    Logic(
        {"41;30;30;30;1;1;;¶;0;101;¶;", "41;31;30;30;1;1;;0;0;¶;0;100;¶;", Decoration(100), Decoration(101)});
    // The names are seen from block 31: "100" is its own target, "101" belongs to block 30, which
    // holds number 0. Acting under a default number of 0 would fire 101.
    FireProbe* own = Probe("100");
    FireProbe* other = Probe("101");
    auto* off = Block<SynchTrigger>("31");
    // Being switched on later does not give the block a number.
    off->gameObject()->SetActive(true);
    off->DoIt();
    off->DoIt();
    EXPECT_EQ(own->fired + other->fired, 0);
    size_t lines = 0;
    for (const auto& l : log.Lines())
        lines += l.text.find("has no number") != std::string::npos;
    // Two firings, one line: the message is given once per block.
    EXPECT_EQ(lines, 1u);
    // The numbered block still works, so the silence above is not due to a dead target.
    Block<SynchTrigger>("30")->DoIt();
    EXPECT_EQ(other->fired, 1);
}
