/*
 * Drives several clients against an in-process hub and checks what they see of rooms, the lobby,
 * player tables, calls, objects, streams, scene loads, limits and refusals. Requests are made on a
 * client, the hub handles them, and the results show up when the receiving clients are polled, so
 * checks on delivered events follow a frame. Advance moves the hub's clock, which the rate and log
 * summary tests rely on. Two tests build their own hub because limits are passed to its
 * constructor, and they poll their clients by hand.
 */
#include "net/NetFixture.h"
#include "platform/Log.h"
#include "platform/Engine.h"
#include "platform/net/NetModule.h"

using namespace qx;
using namespace qx::test;

namespace {

// Joins a random "map" room, creating it when none matches, as the level's room controller does.
void JoinLevel(HubFixture& f, NetClient& c, size_t rec, const std::string& map) {
    c.JoinRandomRoom({{"map", map}}, 8);
    f.Frame();
    // The failure is known after the frame, not when the call returns. Heard searches all lines
    // since the last Take, so the recorder passed in must not hold an earlier NoMatch, or a second
    // room would be requested.
    if (f.Rec(rec).Heard("random failed " + std::to_string(int(NetJoinError::NoMatch)))) {
        c.CreateRoom("", LevelRoom(map));
        f.Frame();
    }
}

} // namespace

// p0 finds no room and creates one, p1 to p7 fill it to eight, and p8 finds no match and opens
// another, where it is master. The tenth client asks for floor_58 and gets its own, hence three
// rooms.
TEST_F(HubFixture, RandomJoinFillsRoomsOfEightThenOpensANewOne) {
    for (int i = 0; i < 9; ++i) JoinLevel(*this, Ready(std::string("p").append(std::to_string(i))), size_t(i), "floor_57");
    Ready("other");
    JoinLevel(*this, *clients.back(), 9, "floor_58");  // another level never mixes in

    std::string first = clients[0]->CurrentRoom()->name;
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(clients[i]->InRoom()) << i;
        EXPECT_EQ(clients[i]->CurrentRoom()->name, first);
        EXPECT_EQ(clients[i]->LocalPlayer().actor, i + 1);
    }
    EXPECT_EQ(clients[0]->Players().size(), 8u);
    ASSERT_TRUE(clients[8]->InRoom());
    EXPECT_NE(clients[8]->CurrentRoom()->name, first);
    EXPECT_TRUE(clients[8]->IsMasterClient());
    EXPECT_NE(clients[9]->CurrentRoom()->name, first);
    EXPECT_EQ(hub.Server().RoomCount(), 3u);
}

TEST_F(HubFixture, JoinOrCreateByNameAndJoinByName) {
    NetClient& a = Ready("a");
    NetClient& b = Ready("b");
    NetClient& c = Ready("c");
    a.JoinOrCreateRoom("bridge", LevelRoom("bridge"));
    Frame();
    EXPECT_TRUE(Rec(0).Heard("created"));
    // The name exists by now, so this call joins and its own options are ignored.
    b.JoinOrCreateRoom("bridge", LevelRoom("other"));
    c.JoinRoom("nowhere");
    Frame();
    EXPECT_FALSE(Rec(1).Heard("created"));
    EXPECT_TRUE(Rec(1).Heard("joined bridge"));
    EXPECT_EQ(b.CurrentRoom()->props.at("map").asString(), "bridge");  // the creator's table holds
    EXPECT_TRUE(Rec(2).Heard("join failed " + std::to_string(int(NetJoinError::NotFound))));
    EXPECT_FALSE(c.InRoom());
    c.CreateRoom("bridge", LevelRoom("bridge"));
    Frame();
    EXPECT_TRUE(Rec(2).Heard("create failed " + std::to_string(int(NetJoinError::NameTaken))));
    EXPECT_TRUE(Rec(0).Heard("entered 2"));
}

TEST_F(HubFixture, LobbyListsOnlyVisibleKeysAndFollowsTheRooms) {
    NetClient& watcher = Ready("w");
    NetClient& host = Ready("h");
    watcher.JoinLobby();
    Frame();
    host.CreateRoom("r1", LevelRoom("floor_57"));
    Frame();
    ASSERT_EQ(watcher.RoomList().size(), 1u);
    const NetRoomInfo& r = watcher.RoomList()[0];
    EXPECT_EQ(r.playerCount, 1);
    EXPECT_EQ(r.props, (NetProps{{"map", "floor_57"}, {"mode", 0}, {"type", "f"}}));  // no "mapHash"
    // Both keys change in the room, but mode is a lobby key and mapHash is not, so the watcher
    // sees one of the two.
    host.SetRoomProperties({{"mapHash", "def"}, {"mode", 1}});
    Frame();
    EXPECT_EQ(watcher.RoomList()[0].props.at("mode").asInt(), 1);
    EXPECT_FALSE(watcher.RoomList()[0].props.count("mapHash"));
    host.LeaveRoom();
    Frame();
    EXPECT_TRUE(watcher.RoomList().empty());
    EXPECT_TRUE(Rec(0).Heard("list r1 removed"));
    NetRoomOptions hidden = LevelRoom("x");
    hidden.isVisible = false;
    host.CreateRoom("secret", hidden);
    Frame();
    EXPECT_TRUE(watcher.RoomList().empty());
}

TEST_F(HubFixture, PlayerTableTravelsWithTheJoinAndPublishesLater) {
    NetClient& a = Ready("a");
    NetClient& b = Ready("b");
    a.CreateRoom("r", LevelRoom("m"));
    b.SetPlayerProperties({{"gotMap", 1}}, false);  // before the join: stays local, then travels
    Frame();
    b.JoinRoom("r");
    Frame();
    ASSERT_NE(a.FindPlayer(2), nullptr);
    EXPECT_EQ(a.FindPlayer(2)->props.at("gotMap").asInt(), 1);
    EXPECT_EQ(a.FindPlayer(2)->nickName, "b");

    // Inside a room the same flag keeps the change local too: a learns of stage after the explicit
    // publish.
    b.SetPlayerProperties({{"stage", 3}}, false);
    Frame();
    EXPECT_FALSE(a.FindPlayer(2)->props.count("stage"));
    b.PublishPlayerProperties();
    Frame();
    EXPECT_EQ(a.FindPlayer(2)->props.at("stage").asInt(), 3);
    EXPECT_TRUE(Rec(0).Heard("player 2 stage=3"));
    // Replace drops what the new table lacks: gotMap and stage vanish, and randNum is all that is
    // left.
    b.ReplacePlayerProperties({{"randNum", 42}}, true);
    Frame();
    EXPECT_EQ(a.FindPlayer(2)->props, (NetProps{{"randNum", 42}}));

    a.SetRoomProperties({{"stage", 4}, {"mode", NetValue()}});
    Frame();
    EXPECT_EQ(b.CurrentRoom()->props.at("stage").asInt(), 4);
    EXPECT_FALSE(b.CurrentRoom()->props.count("mode"));  // null removes
    NetClient& late = Ready("late");
    late.JoinRoom("r");
    Frame();
    EXPECT_EQ(late.CurrentRoom()->props.at("stage").asInt(), 4);
    EXPECT_EQ(late.FindPlayer(2)->props.at("randNum").asInt(), 42);
}

TEST_F(HubFixture, CallsReachTheirTargetsWithTheSenderStamped) {
    auto team = Team(3);
    NetClient &a = *team[0], &b = *team[1];

    struct Case {
        NetTarget target;
        bool a, b, c;
    };
    // b, actor 2, is the sender throughout, so Others skips b, Master reaches a, and Player(3)
    // reaches c.
    const Case cases[] = {
        {NetTarget::All(), true, true, true},
        {NetTarget::Others(), true, false, true},
        {NetTarget::Master(), true, false, false},
        {NetTarget::Player(3), false, false, true},
    };
    for (const Case& k : cases) {
        // b names a as the actor in its arguments: only the stamped sender tells who sent it.
        b.Rpc(1, "TakeStar", k.target, {NetPlayerRef{1}});
        EXPECT_TRUE(Rec(1).lines.empty());  // nothing before the next frame, not even to the sender
        Frame();
        std::string line = "call TakeStar from 2 {\"actor\":1}";
        EXPECT_EQ(Rec(0).Heard(line), k.a);
        EXPECT_EQ(Rec(1).Heard(line), k.b);
        EXPECT_EQ(Rec(2).Heard(line), k.c);
        for (auto& r : recorders) r->Take();
    }

    // Order is kept per frame and across senders as the server saw it.
    a.Rpc(1, "DoAct", NetTarget::All(), {1});
    b.Rpc(1, "DoAct", NetTarget::All(), {2});
    a.Rpc(1, "DoAct", NetTarget::All(), {3});
    Frame();
    // The three calls are made with no poll between them, and both receivers, one of them also a
    // sender, get the same sequence 1, 2, 3.
    std::vector<std::string> want = {"call DoAct from 1 1", "call DoAct from 2 2", "call DoAct from 1 3"};
    EXPECT_EQ(Rec(2).Take(), want);
    EXPECT_EQ(Rec(1).Take(), want);
}

TEST_F(HubFixture, MasterHandsOverWhenTheMasterLeavesOrChooses) {
    auto team = Team(3);
    NetClient &a = *team[0], &b = *team[1], &c = *team[2];
    EXPECT_TRUE(a.IsMasterClient());
    c.SetMasterClient(3);  // not the master: nothing
    Frame();
    EXPECT_EQ(b.MasterActor(), 1);
    a.LeaveRoom();
    Frame();
    EXPECT_TRUE(Rec(0).Heard("left"));
    // With actor 1 gone the role passes to actor 2, which joined next, without anyone asking for
    // it.
    EXPECT_EQ(b.MasterActor(), 2);
    EXPECT_TRUE(b.IsMasterClient());
    EXPECT_TRUE(Rec(2).Heard("gone 1"));
    EXPECT_TRUE(Rec(2).Heard("master is 2"));
    b.SetMasterClient(3);
    Frame();
    EXPECT_TRUE(c.IsMasterClient());
    EXPECT_FALSE(b.IsMasterClient());
}

TEST_F(HubFixture, ObjectsAreSeenByLateJoinersAndDieWithTheirOwner) {
    auto team = Team(2);
    NetClient &a = *team[0], &b = *team[1];
    // The object is returned at once with its id filled in; dividing the id by kViewsPerActor
    // gives back the owner, 2.
    NetObject hero = b.Instantiate("PlayerGO", {3, 4, 0}, 0, {"look"});
    EXPECT_EQ(hero.owner, 2);
    EXPECT_EQ(hero.viewId / kViewsPerActor, 2);
    EXPECT_TRUE(b.IsMine(hero.viewId));
    Frame();
    EXPECT_TRUE(Rec(0).Heard("object " + std::to_string(hero.viewId) + " PlayerGO"));
    // The creator already has the object from the return value, so it gets no creation event.
    EXPECT_FALSE(Rec(1).Heard("object " + std::to_string(hero.viewId) + " PlayerGO"));
    EXPECT_EQ(a.OwnerOf(hero.viewId), 2);

    // Streams only from the owner, and never back to it.
    Recorder onA(a, hero.viewId), onB(b, hero.viewId);
    b.SendStream(hero.viewId, Vector3{1, 2, 0});
    // a does not own the hero, so this one reaches nobody: onA holds b's stream alone and onB
    // stays empty.
    a.SendStream(hero.viewId, Vector3{9, 9, 0});
    Frame();
    EXPECT_EQ(onA.Take(), std::vector<std::string>{"stream from 2 {\"x\":1.0,\"y\":2.0,\"z\":0.0}"});
    EXPECT_TRUE(onB.Take().empty());

    NetClient& late = Ready("late");
    late.JoinRoom("r");
    Frame();
    EXPECT_TRUE(Rec(2).Heard("object " + std::to_string(hero.viewId) + " PlayerGO"));
    ASSERT_NE(late.FindObject(hero.viewId), nullptr);
    // The position is still the one given at creation: the vector streamed above went to the
    // view's handler and did not move the stored object.
    EXPECT_EQ(late.FindObject(hero.viewId)->position, (Vector3{3, 4, 0}));

    b.LeaveRoom();
    Frame();
    EXPECT_TRUE(Rec(0).Heard("object gone " + std::to_string(hero.viewId)));
    EXPECT_TRUE(Rec(2).Heard("object gone " + std::to_string(hero.viewId)));
    EXPECT_EQ(late.FindObject(hero.viewId), nullptr);
}

TEST_F(HubFixture, OnlyTheMasterLoadsTheRoomsSceneAndJoinersFollow) {
    auto team = Team(2);
    NetClient &a = *team[0], &b = *team[1];
    b.LoadScene(3);  // refused at once
    a.LoadScene(4);
    Frame();
    EXPECT_TRUE(Rec(0).Heard("scene 4"));
    EXPECT_TRUE(Rec(1).Heard("scene 4"));
    EXPECT_FALSE(Rec(0).Heard("scene 3"));
    NetClient& late = Ready("late");
    late.JoinRoom("r");
    Frame();
    // The room remembers the scene that was loaded, and the joiner hears it with the onJoin flag
    // set, which the recorder writes as "scene on join".
    EXPECT_TRUE(Rec(2).Heard("scene on join 4"));
}

TEST_F(HubFixture, AVanishedClientTimesOutAndTheRoomGoesOn) {
    auto team = Team(2);
    NetClient &a = *team[0], &b = *team[1];
    NetObject o = a.Instantiate("PlayerGO", {}, 0, {});
    Frame();
    // Drop cuts a off without a leave request: a itself sees a timeout, while b sees the same as
    // after a leave, with the player and its object gone and the master role passed on.
    hub.Drop(a);
    Frame();
    EXPECT_TRUE(Rec(0).Heard("disconnected " + std::to_string(int(NetDisconnectCause::Timeout))));
    EXPECT_EQ(a.State(), NetState::Disconnected);
    EXPECT_EQ(a.CurrentRoom(), nullptr);
    EXPECT_TRUE(Rec(1).Heard("gone 1"));
    EXPECT_TRUE(Rec(1).Heard("object gone " + std::to_string(o.viewId)));
    EXPECT_TRUE(b.IsMasterClient());
    b.Rpc(1, "ping", NetTarget::All(), {});
    Frame();
    EXPECT_TRUE(Rec(1).Heard("call ping from 2"));
    a.Connect("");  // and it can come back
    Frame(2);
    a.JoinRoom("r");
    Frame();
    // The room kept going, so actor 1 is not handed out again: the returning client is numbered 3,
    // after 1 and 2.
    EXPECT_EQ(a.LocalPlayer().actor, 3);
}

TEST_F(HubFixture, CountsAndRefusedOperations) {
    auto team = Team(2);
    NetClient &a = *team[0], &b = *team[1];
    Ready("c");
    hub.Advance(1);
    Frame();
    NetCounts n = clients[2]->Counts();
    EXPECT_EQ(n.playersInRooms, 2);
    EXPECT_EQ(n.playersOnMaster, 1);
    EXPECT_EQ(n.rooms, 1);

    b.JoinRoom("r");  // already in a room: refused locally, still answered
    Frame();
    EXPECT_TRUE(Rec(1).Heard("join failed " + std::to_string(int(NetJoinError::Refused))));
    EXPECT_TRUE(b.InRoom());
    NetProps many;
    for (int i = 0; i < 100; ++i) many[std::string("k").append(std::to_string(i))] = i;
    // Taken after the local refusal above, so the difference counts what the server turned down:
    // the table of 100 keys and the call on a view in actor 7's range.
    uint64_t before = hub.Server().RefusedCount();
    b.SetRoomProperties(many);
    b.Rpc(kViewsPerActor * 7 + 1, "x", NetTarget::All(), {});  // no such object
    Frame();
    EXPECT_EQ(hub.Server().RefusedCount(), before + 2);
    EXPECT_FALSE(a.CurrentRoom()->props.count("k0"));
}

TEST_F(HubFixture, CallRateIsBoundedPerClient) {
    RoomLimits limits;
    // Ten calls a second with a burst of one second: of 50 calls in a row with no clock step
    // between them, at most ten may pass.
    limits.callsPerSecond = 10;
    limits.burstSeconds = 1;
    NetHub slow(limits);
    auto a = slow.NewClient("a");
    auto b = slow.NewClient("b");
    Recorder ra(*a), rb(*b);
    a->Connect("");
    b->Connect("");
    for (int i = 0; i < 2; ++i) {
        a->Poll();
        b->Poll();
    }
    a->CreateRoom("r", LevelRoom("m"));
    a->Poll();
    b->JoinRoom("r");
    b->Poll();
    rb.Take();
    // The calls go to the hub as they are made, so polling b alone is enough to collect them.
    for (int i = 0; i < 50; ++i) a->Rpc(1, "spam", NetTarget::Others(), {i});
    b->Poll();
    size_t got = rb.Take().size();
    EXPECT_GE(got, 5u);
    EXPECT_LE(got, 10u);
    slow.Advance(1);
    a->Rpc(1, "spam", NetTarget::Others(), {});
    b->Poll();
    EXPECT_EQ(rb.Take().size(), 1u);  // the bucket refills with time
}

TEST_F(HubFixture, SubscriptionsEndWithTheirHolder) {
    NetClient& a = Ready("a");
    auto extra = std::make_unique<Recorder>(a, 9);
    // a is connected but in no room, so the call comes back to itself with sender -1.
    a.Rpc(9, "hi", NetTarget::All(), {});
    Frame();
    EXPECT_TRUE(extra->Heard("call hi from -1"));
    extra.reset();
    a.Rpc(9, "hi", NetTarget::All(), {});
    Frame();  // no handler any more: dropped, and nothing touches the dead recorder
    Recorder second(a, 9);
    a.Rpc(9, "again", NetTarget::All(), {});
    Frame();
    EXPECT_EQ(second.Take(), std::vector<std::string>{"call again from -1"});

    auto later = hub.NewClient("x");
    auto r = std::make_unique<Recorder>(*later);
    // The client goes first and the recorder after it, the reverse of the fixture's order, so
    // releasing the subscriptions must not need a live client.
    later.reset();
    r.reset();  // subscriptions may outlive their client
}

TEST_F(HubFixture, CallsForAViewStillLoadingWaitForItInOrder) {
    std::vector<NetClient*> team = Team(2);
    NetClient& master = *team[0];
    NetClient& joiner = *team[1];
    // The joiner's level (view 5) is still loading when the master's calls arrive.
    master.Rpc(5, "first", NetTarget::Others(), {1});
    master.Rpc(5, "second", NetTarget::Others(), {2});
    Frame(3);
    Recorder late(joiner, 5);
    // This call is sent after the view registers, yet it must not overtake the two already
    // waiting.
    master.Rpc(5, "third", NetTarget::Others(), {3});
    Frame(2);
    EXPECT_EQ(late.Take(), (std::vector<std::string>{"call first from 1 1", "call second from 1 2", "call third from 1 3"}));

    // A view that never appears: the call is dropped with one line once the wait is over, and a
    // call already waiting is forgotten when its room is left.
    LogCapture log;
    master.Rpc(6, "lost", NetTarget::Others(), {});
    Frame(700);
    EXPECT_TRUE(log.Contains("remote call \"lost\" for view 6 that never appeared"));
    // This call is still waiting when the joiner leaves, so a recorder that later takes view 7
    // must hear nothing from the old room.
    master.Rpc(7, "stale", NetTarget::Others(), {});
    Frame();
    joiner.LeaveRoom();
    Frame(2);
    Recorder after(joiner, 7);
    Frame(2);
    EXPECT_TRUE(after.lines.empty());
}

TEST_F(HubFixture, PeerTextThatDoesNotDecodeChangesNothing) {
    auto team = Team(2);
    NetClient &a = *team[0], &b = *team[1];
    b.SetRoomProperties({{"map", "bridge"}});
    b.SetPlayerProperties({{"skin", "ok"}});
    Frame(2);
    const uint64_t before = hub.Server().RefusedCount();
    // The bytes ff and fe cannot occur in UTF-8. One change carries them directly, the other
    // inside a list, so the check has to go down into nested values.
    const NetValue broken = std::string("a\xff\xfe");
    b.SetRoomProperties({{"map", broken}});
    b.SetPlayerProperties({{"skin", NetValue::List{"fine", broken}}});
    Frame(2);
    EXPECT_EQ(hub.Server().RefusedCount(), before + 2);
    // Nobody took the text, and the setter's own copy is the server's again.
    for (NetClient* c : {&a, &b}) {
        EXPECT_EQ(c->CurrentRoom()->props.at("map").asString(), "bridge");
        EXPECT_EQ(c->FindPlayer(b.LocalPlayer().actor)->props.at("skin").asString(), "ok");
    }
    // A join whose table does not decode is refused like any bad table.
    NetClient& c = Ready("c");
    // With publishing off, the server first meets the bad table in the join request, and it is the
    // join that fails.
    c.SetPlayerProperties({{"skin", broken}}, false);
    c.JoinRoom("r");
    Frame(2);
    EXPECT_TRUE(Rec(2).Heard("join failed " + std::to_string(int(NetJoinError::Refused))));
    EXPECT_EQ(a.Players().size(), 2u);
}

TEST(RoomChatRelay, LinesAreOneDecodingTextOfBoundedLengthAtABoundedRate) {
    RoomLimits limits = NetHub::Unlimited();
    // Starting from Unlimited leaves the chat rules as the cause of what is dropped here. Two
    // lines a second with a one-second burst make a bucket of two.
    limits.chatLinesPerSecond = 2;
    limits.burstSeconds = 1;
    NetHub hub(limits);
    auto a = hub.NewClient("a");
    auto b = hub.NewClient("b");
    Recorder rb(*b);
    a->Connect("");
    b->Connect("");
    auto frame = [&] {
        a->Poll();
        b->Poll();
    };
    frame();
    frame();
    a->CreateRoom("r", LevelRoom("m"));
    frame();
    b->JoinRoom("r");
    frame();
    std::string longest;
    for (int i = 0; i < 200; ++i) longest += "\xd0\xaf";  // 200 code points, 400 bytes
    struct Case {
        NetArgs args;
        bool relayed;
    };
    // The length limit counts code points, not bytes: 200 two-byte letters pass at 400 bytes, and
    // one more letter, 401 bytes, fails. The other refused cases are a cut-off byte sequence, two
    // arguments, a number and no argument.
    const std::vector<Case> cases = {
        {{"hello"}, true},
        {{longest}, true},
        {{longest + "x"}, false},
        {{std::string("bad \xc3")}, false},
        {{"two", "texts"}, false},
        {{7}, false},
        {{}, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        hub.Advance(1);  // the rate is not what this part looks at
        rb.Take();
        a->Rpc(1, "SendMessageToChat", NetTarget::All(), cases[i].args);
        frame();
        EXPECT_EQ(rb.Take().size(), cases[i].relayed ? 1u : 0u);
    }
    // A flood: the burst goes through, the rest waits for the bucket to refill.
    hub.Advance(1);
    for (int i = 0; i < 10; ++i) a->Rpc(1, "SendMessageToChat", NetTarget::All(), {"spam " + std::to_string(i)});
    frame();
    EXPECT_EQ(rb.Take().size(), 2u);
    // Other calls are not chat and are not held to its rate.
    for (int i = 0; i < 10; ++i) a->Rpc(1, "DoAct", NetTarget::All(), {i});
    frame();
    EXPECT_EQ(rb.Take().size(), 10u);
}

TEST_F(HubFixture, AStreamBeforeItsViewsCreationIsDroppedWithoutARefusalAndSummedUpInOneLine) {
    auto team = Team(2);
    NetClient &a = *team[0], &b = *team[1];
    std::vector<std::string> lines;
    hub.Server().SetLog([&](const std::string& l) { lines.push_back(l); });
    const uint64_t refused = hub.Server().RefusedCount();
    // Views are numbered in order: the one after its first object's is the id its next one takes.
    const int early = b.Instantiate("Grave", {}, 0, {}).viewId + 1;
    // The 69 streams name an id that b has not created yet but that is next in its own range; they
    // count as early, not as refusals. The stream after the creation is not counted, so the total
    // is 69 and not 70.
    for (int i = 0; i < 69; ++i) b.SendStream(early, NetValue(i));
    const NetObject hero = b.Instantiate("PlayerGO", {}, 0, {});
    ASSERT_EQ(hero.viewId, early);
    b.SendStream(hero.viewId, NetValue(100));
    Frame();
    EXPECT_EQ(hub.Server().RefusedCount(), refused);
    EXPECT_EQ(hub.Server().EarlyStreamCount(), 69u);
    EXPECT_TRUE(a.FindObject(hero.viewId));
    // A stream on someone else's view is still refused.
    b.SendStream(a.LocalPlayer().actor * kViewsPerActor + 1, NetValue(1));
    Frame();
    EXPECT_EQ(hub.Server().RefusedCount(), refused + 1);
    hub.Advance(20);
    hub.Advance(1);
    const auto summed = std::count_if(lines.begin(), lines.end(), [](auto& l) {
        return l.find("streams that came before their view was created") != std::string::npos;
    });
    EXPECT_EQ(summed, 1);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "dropped 69 streams that came before their view was created (69 so far)"),
              lines.end());
}

TEST_F(HubFixture, CallsThatComeWithAFollowedSceneLoadWaitForTheNewScenesViews) {
    auto team = Team(2);
    NetClient& master = *team[0];
    Engine engine;  // the joiner's game: it polls the joiner and follows the room's scene loads
    // From here the engine polls the joiner, so the test calls Step and not Frame, which would
    // poll it a second time.
    engine.Module<NetModule>().Install(clients[1]);
    auto departing = std::make_unique<Recorder>(*clients[1], 5);  // the view of the scene being left
    master.LoadScene(NetValue(std::string("Demo")));
    master.Rpc(5, "forTheNewScene", NetTarget::Others(), {1});
    engine.Step();  // the load and the call arrive in one poll; the scene loads at the frame's end
    EXPECT_EQ(engine.ActiveSceneName(), "Demo");
    // The old view has the same id 5 and is still registered, yet the call is held back because a
    // scene load came before it in the poll.
    EXPECT_FALSE(departing->Heard("call forTheNewScene from 1 1"));
    departing.reset();
    Recorder arrived(*clients[1], 5);  // the new scene's view
    master.Rpc(5, "later", NetTarget::Others(), {2});
    engine.Step();
    // The held call is delivered ahead of the one sent later, so the new view gets them in sending
    // order.
    EXPECT_EQ(arrived.Take(), (std::vector<std::string>{"call forTheNewScene from 1 1", "call later from 1 2"}));
}
