// Two copies of the game, each started on the same map from the command line, against the real room
// server: they meet in the level's room as soon as they connect and each holds the other's hero.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "net/RoomServerProcess.h"
#include "platform/Storage.h"

using qx::test::RoomServerProcess;

namespace {

std::string GameBinary() {
    // build/tests/tests_net → build/quorvex
    auto self = std::filesystem::read_symlink("/proc/self/exe");
    return (self.parent_path().parent_path() / "quorvex").string();
}

// A headless run of `map` against the server; its summary is read once it ends.
class GameRun {
public:
    GameRun(const std::string& server, const std::string& map, int steps, const std::string& errFile) {
        const std::string cmd = "QUORVEX_ROOMS=" + server + " exec '" + GameBinary() + "' --headless --map '" + map +
                                "' --steps " + std::to_string(steps) + " 2>'" + errFile + "'";
        pipe = popen(cmd.c_str(), "r");
        err = errFile;
    }
    ~GameRun() {
        if (pipe) pclose(pipe);
    }
    nlohmann::json Summary() {
        std::string out;
        char buf[4096];
        size_t n;
        while (pipe && (n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
        if (pipe) pclose(pipe);
        pipe = nullptr;
        auto summary = nlohmann::json::parse(out, nullptr, false);
        if (summary.is_discarded()) {
            std::ifstream in(err);
            std::stringstream text;
            text << in.rdbuf();
            ADD_FAILURE() << "no summary; the run said:\n" << text.str();
            return nlohmann::json::object();
        }
        return summary;
    }

private:
    FILE* pipe = nullptr;
    std::string err;
};

} // namespace

TEST(HeadlessMeet, TwoRunsOfOneMapMeetInItsRoomWithinTwoSecondsOfConnecting) {
    RoomServerProcess server;
    ASSERT_TRUE(server.Running()) << RoomServerProcess::Binary();
    const std::string map = (qx::Content::Root() / "maps" / "01-first-steps.qxmap").string();
    const auto tmp = std::filesystem::temp_directory_path();
    // The second player starts a little later, as a friend does, and stops first: at the end of each
    // run the other one is still in the room.
    GameRun first(server.Address(), map, 420, (tmp / "qx-meet-1.err").string());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    GameRun second(server.Address(), map, 180, (tmp / "qx-meet-2.err").string());
    const nlohmann::json b = second.Summary().value("net", nlohmann::json::object());
    const nlohmann::json a = first.Summary().value("net", nlohmann::json::object());
    SCOPED_TRACE(a.dump() + "\n" + b.dump() + "\n" + server.Output());
    for (const nlohmann::json* run : {&a, &b}) {
        ASSERT_TRUE(run->value("inRoom", false));
        ASSERT_TRUE(run->contains("connectedAt") && run->contains("joinedAt"));
        EXPECT_LE(run->at("joinedAt").get<double>() - run->at("connectedAt").get<double>(), 2.0);
        ASSERT_EQ(run->at("metHeroes").size(), 1u);
    }
    EXPECT_EQ(a.at("room"), b.at("room"));
    // At its end the second still holds the first one's hero; each met the other, not a copy of itself.
    EXPECT_EQ(b.value("players", 0), 2);
    EXPECT_EQ(b.at("otherHeroes"), b.at("metHeroes"));
    EXPECT_NE(a.at("metHeroes")[0], b.at("metHeroes")[0]);
}
