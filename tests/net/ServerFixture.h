/*
 * Starts one server process per test and lets the test drive several ENet clients from its own
 * thread. Add creates a client without connecting it, Ready also connects it, and InRoom goes on
 * to join or create a room; the last two wait in Until, which does the polling. The lists clients,
 * recs and paused grow together in Add, so one index names the same client in all three.
 */
#pragma once
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <thread>

#include "net/NetFixture.h"
#include "net/RoomServerProcess.h"
#include "platform/net/EnetLink.h"

namespace qx::test {

// Headless clients of a real room server process.
struct ServerFixture : ::testing::Test {
    std::unique_ptr<RoomServerProcess> server;
    std::vector<std::shared_ptr<EnetNetService>> clients;
    std::vector<std::unique_ptr<Recorder>> recs;
    std::vector<bool> paused;

    // Options beyond the short time-out every test uses.
    virtual std::vector<std::string> ServerArgs() const { return {}; }
    void SetUp() override {
        std::vector<std::string> args{"--timeout-ms", "1500"};
        for (auto& a : ServerArgs()) args.push_back(a);
        server = std::make_unique<RoomServerProcess>(args);
        ASSERT_TRUE(server->Running()) << RoomServerProcess::Binary();
    }
    void TearDown() override {
        // The recorders were built on the clients, so they are destroyed while those still exist.
        recs.clear();
        clients.clear();
        if (HasFailure() && server) std::cerr << server->Output();
    }
    EnetNetService& Add(const std::string& nick) {
        clients.push_back(std::make_shared<EnetNetService>(server->Address()));
        clients.back()->SetNickName(nick);
        recs.push_back(std::make_unique<Recorder>(*clients.back()));
        paused.push_back(false);
        return *clients.back();
    }
    // The condition is tested after a round of polling, so with seconds at 0 the result is false
    // without done being asked. A client marked in paused gets no Poll here.
    bool Until(const std::function<bool()>& done, double seconds = 5) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            for (size_t i = 0; i < clients.size(); ++i)
                if (!paused[i]) clients[i]->Poll();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    EnetNetService& Ready(const std::string& nick) {
        EnetNetService& c = Add(nick);
        c.Connect("");
        EXPECT_TRUE(Until([&] { return c.IsConnectedAndReady(); })) << nick;
        return c;
    }
    EnetNetService& InRoom(const std::string& nick, const std::string& room) {
        EnetNetService& c = Ready(nick);
        c.JoinOrCreateRoom(room, LevelRoom(room));
        EXPECT_TRUE(Until([&] { return c.InRoom(); })) << nick;
        return c;
    }
    Recorder& Rec(size_t i) { return *recs[i]; }
};


} // namespace qx::test
