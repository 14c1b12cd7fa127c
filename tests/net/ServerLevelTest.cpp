// The level's room controller against the real room server: solo players of one level meet in its
// room over ENet, and only the master's kick is obeyed.
#include <chrono>
#include <functional>
#include <thread>

#include "gameplay/HubFixture.h"
#include "net/RoomServerProcess.h"
#include "platform/Registry.h"
#include "platform/net/EnetLink.h"

using hubtest::Client;
using hubtest::NetDoor;
using qx::test::RoomServerProcess;

QX_COMPONENT(NetDoor) {}

namespace {

class ServerLevelTest : public HubFixture {
protected:
    void SetUp() override {
        server = std::make_unique<RoomServerProcess>(std::vector<std::string>{"--timeout-ms", "1500"});
        ASSERT_TRUE(server->Running()) << RoomServerProcess::Binary();
    }
    void TearDown() override {
        if (HasFailure() && server) std::cerr << server->Output();
    }

    // Steps every client's level (each polls its service once a frame) until `done` or the time is up.
    bool Until(const std::function<bool()>& done, double seconds = 5) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // A solo player of "bridge" over ENet, connected before its level starts.
    Client& Player(const std::string& nick) {
        auto net = std::make_shared<qx::EnetNetService>(server->Address());
        net->SetNickName(nick);
        net->Connect("");
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!net->IsConnectedAndReady() && std::chrono::steady_clock::now() < end) {
            net->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(net->IsConnectedAndReady()) << nick;
        return Play(net, "bridge");
    }

    std::unique_ptr<RoomServerProcess> server;
};

} // namespace

TEST_F(ServerLevelTest, SoloPlayersMeetInTheLevelsRoomAndOnlyTheMasterKicks) {
    Client& a = Player("a");
    ASSERT_TRUE(Until([&] { return a.net->InRoom() && a.gs->player && a.gs->player->iOnlinePlayer; }));
    Client& b = Player("b");
    ASSERT_TRUE(Until([&] { return b.net->InRoom() && a.gs->playerList.size() == 2 && b.gs->playerList.size() == 2; }));
    EXPECT_EQ(a.net->CurrentRoom()->name, b.net->CurrentRoom()->name);
    EXPECT_EQ(a.net->CurrentRoom()->props.at("map").asString(), "solobridge");
    ASSERT_TRUE(a.net->IsMasterClient());

    // b's kick of the master is stamped with b's actor by the server and ignored everywhere.
    log.Clear();
    b.Use();
    b.gns->callKickMe(a.Actor());
    b.Keep();
    EXPECT_TRUE(Until([&] { return log.Contains("not the master: ignored"); }));
    Until([] { return false; }, 0.3);
    EXPECT_TRUE(a.net->InRoom());
    EXPECT_EQ(a.gs->playerList.size(), 2u);

    // The master's kick takes b out; a's level drops b's hero.
    a.Use();
    a.gns->callKickMe(b.Actor());
    a.Keep();
    EXPECT_TRUE(Until([&] { return !b.net->InRoom() && a.gs->playerList.size() == 1; }));
    EXPECT_TRUE(a.net->InRoom());
}
