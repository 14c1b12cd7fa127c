/*
 * Checks the offline service, which plays a session alone: requests are answered locally and their
 * events come out when it is polled. The last test polls through an engine instead, first with the
 * default offline service and then with an installed hub client.
 */
#include "net/NetFixture.h"

#include "platform/Engine.h"
#include "platform/net/NetModule.h"

using namespace qx;
using namespace qx::test;

TEST(NetOffline, CallsToAllComeBackAtTheNextFrame) {
    OfflineNetService net;
    Recorder rec(net);
    EXPECT_TRUE(net.IsOfflineMode());
    EXPECT_TRUE(net.IsMasterClient());  // alone, even before connecting
    net.Rpc(1, "TakeStar", NetTarget::All(), {NetPlayerRef{kNoActor}});
    net.Rpc(1, "goReviveStage", NetTarget::Master(), {2});
    // Others has nobody to reach when alone, so drawLine is missing below, while All and Master
    // both lead back to the caller.
    net.Rpc(1, "drawLine", NetTarget::Others(), {});
    EXPECT_TRUE(rec.lines.empty());
    net.Poll();
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"call TakeStar from -1 {\"actor\":-1}",
                                                    "call goReviveStage from -1 2"}));
    net.LoadScene(1);
    net.Poll();
    EXPECT_EQ(rec.Take(), std::vector<std::string>{"scene 1"});
}

TEST(NetOffline, ConnectsAtOnceAndKeepsItsRoomLocally) {
    OfflineNetService net;
    Recorder rec(net);
    net.Connect("eu");
    net.Poll();
    // The two connection steps take one poll each, which is why the first Take must not yet hold
    // "master".
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"connected"}));
    net.Poll();
    EXPECT_EQ(rec.Take(), (std::vector<std::string>{"master"}));
    EXPECT_TRUE(net.IsConnectedAndReady());
    net.JoinRandomRoom({{"map", "solocm3"}}, 8);
    net.Poll();
    EXPECT_TRUE(rec.Heard("random failed " + std::to_string(int(NetJoinError::NoMatch))));
    net.CreateRoom("", LevelRoom("solocm3"));
    net.Poll();
    ASSERT_TRUE(net.InRoom());
    EXPECT_EQ(net.LocalPlayer().actor, 1);
    EXPECT_TRUE(net.IsMasterClient());
    net.SetRoomProperties({{"stage", 2}});
    EXPECT_EQ(net.CurrentRoom()->props.at("stage").asInt(), 2);  // held locally at once
    // In a room the caller is stamped as actor 1, not with the -1 used outside one.
    net.Rpc(1, "allDie", NetTarget::All(), {19, 2});
    net.Poll();
    EXPECT_TRUE(rec.Heard("room stage=2"));
    EXPECT_TRUE(rec.Heard("call allDie from 1 19 2"));
    net.Disconnect();
    // The room is gone as soon as Disconnect returns; the callback follows at the next poll.
    EXPECT_FALSE(net.InRoom());
    net.Poll();
    EXPECT_TRUE(rec.Heard("disconnected " + std::to_string(int(NetDisconnectCause::ClientRequest))));
}

TEST(NetOffline, EngineDeliversOnceAFrameThroughTheInstalledService) {
    Engine engine;
    NetService& net = NetModule::Of(engine);
    EXPECT_TRUE(net.IsOfflineMode());
    Recorder rec(net);
    net.Rpc(1, "hello", NetTarget::All(), {});
    engine.Step();
    EXPECT_EQ(rec.Take(), std::vector<std::string>{"call hello from -1"});

    NetHub hub;
    auto client = hub.NewClient("x");
    engine.Module<NetModule>().Install(client);
    // The first recorder is bound to the offline service, so the installed client needs its own.
    Recorder onHub(*client);
    client->Connect("");
    engine.Step();
    engine.Step();
    EXPECT_TRUE(onHub.Heard("master"));
}
