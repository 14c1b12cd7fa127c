// quorvex-rooms-load: rooms of 8 headless clients against one room-server process pinned to one core.
// Every client streams its hero 20 times a second and sends a call each second; the tool reports the
// stream latency each room count adds over a one-room baseline, how many of the messages sent arrived
// (every stream goes to the room's 7 others, every call to its master), and the server core's load.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/net/EnetLink.h"
#include "ProcessCpu.h"

using namespace qx;
using Clock = std::chrono::steady_clock;

namespace {

const Clock::time_point t0 = Clock::now();
int NowUs() { return int(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count()); }

// The measured window: messages sent inside it are counted, and so are their arrivals, whenever
// they come (each carries its send time).
std::atomic<int> windowFrom{INT32_MAX}, windowTo{INT32_MAX};
bool InWindow(int us) { return us >= windowFrom && us < windowTo; }

struct Bot : NetCallbacks, NetViewHandler {
    std::shared_ptr<EnetNetService> net;
    NetSubscription sub;
    std::vector<NetSubscription> views;
    std::string room;
    int heroView = 0;
    int nextStream = 0, nextCall = 0;
    std::vector<int>* latencies = nullptr;
    // What this client sent inside the window, and what of the window's messages reached it.
    struct Tally {
        uint64_t streamsSent = 0, callsSent = 0, streamsIn = 0, callsIn = 0;
    };
    Tally* tally = nullptr;
    NetSubscription sceneView;

    void OnConnectedToMaster() override { net->JoinOrCreateRoom(room, NetRoomOptions{8, true, true, {}, {}}); }
    void OnJoinedRoom() override {
        sceneView = net->RegisterView(1, *this);
        heroView = net->Instantiate("PlayerGO", {}, 0, {}).viewId;
        for (auto& o : net->Objects()) Watch(o.viewId);
    }
    void OnNetObjectCreated(const NetObject& o) override { Watch(o.viewId); }
    void Watch(int viewId) {
        if (viewId != heroView) views.push_back(net->RegisterView(viewId, *this));
    }
    void OnRemoteCall(const NetCall& c) override {
        if (!c.args.empty() && InWindow(c.args.back().asInt())) ++tally->callsIn;
    }
    void OnStream(int, const NetValue& d) override {
        const int sentAt = d.asList().at(0).asInt();
        if (latencies) latencies->push_back(NowUs() - sentAt);
        if (InWindow(sentAt)) ++tally->streamsIn;
    }
    void Step(int now) {
        net->Poll();
        if (!net->InRoom() || !heroView) return;
        if (now >= nextStream) {
            nextStream = now + 50000;
            const int at = NowUs();
            net->SendStream(heroView, NetValue::List{at, Vector3{1, 2, 0}});
            if (InWindow(at)) ++tally->streamsSent;
        }
        if (now >= nextCall) {
            nextCall = now + 1000000;
            const int at = NowUs();
            net->Rpc(1, "DoAct", NetTarget::Master(), {0, 1, NetPlayerRef{net->LocalPlayer().actor}, Vector3{}, at});
            if (InWindow(at)) ++tally->callsSent;
        }
    }
};


struct Result {
    int rooms;
    double p50, p99, cpu;
    uint64_t expected = 0, arrived = 0;  // streams to the 7 others and calls to the master
    double Delivered() const { return expected ? 100.0 * double(arrived) / double(expected) : 0; }
};

Result RunLevel(const std::string& address, pid_t server, int rooms, double seconds, int threads, int tag) {
    std::vector<std::vector<int>> lat(static_cast<size_t>(threads));
    std::vector<Bot::Tally> tallies(static_cast<size_t>(threads));
    std::vector<std::vector<std::unique_ptr<Bot>>> bots(static_cast<size_t>(threads));
    for (int r = 0; r < rooms; ++r)
        for (int k = 0; k < 8; ++k) {
            auto b = std::make_unique<Bot>();
            b->net = std::make_shared<EnetNetService>(address);
            b->sub = b->net->Subscribe(*b);
            b->room = "load-" + std::to_string(tag) + "-" + std::to_string(r);
            size_t t = size_t((r * 8 + k) % threads);
            bots[t].push_back(std::move(b));
        }
    std::atomic<bool> measuring{false}, done{false};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (auto& b : bots[size_t(t)]) b->net->Connect("");
            while (!done) {
                int now = NowUs();
                for (auto& b : bots[size_t(t)]) {
                    b->latencies = measuring ? &lat[size_t(t)] : nullptr;
                    b->tally = &tallies[size_t(t)];
                    b->Step(now);
                }
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
            bots[size_t(t)].clear();
        });
    std::this_thread::sleep_for(std::chrono::seconds(2));  // everyone joins and settles
    double cpu0 = ProcessCpuSeconds(server);
    auto w0 = Clock::now();
    windowTo = INT32_MAX;
    windowFrom = NowUs();
    measuring = true;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    measuring = false;
    windowTo = NowUs();
    double wall = std::chrono::duration<double>(Clock::now() - w0).count();
    double cpu = (ProcessCpuSeconds(server) - cpu0) / wall;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the window's last messages arrive
    done = true;
    for (auto& th : pool) th.join();
    std::vector<int> all;
    for (auto& l : lat) all.insert(all.end(), l.begin(), l.end());
    std::sort(all.begin(), all.end());
    auto pct = [&](double q) { return all.empty() ? 1e9 : all[size_t(q * double(all.size() - 1))] / 1000.0; };
    Result r{rooms, pct(0.5), pct(0.99), cpu};
    for (auto& t : tallies) {
        r.expected += t.streamsSent * 7 + t.callsSent;
        r.arrived += t.streamsIn + t.callsIn;
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    std::string bin = "quorvex-rooms";
    int maxRooms = 100, step = 10, threads = 4, port = 5077;
    double seconds = 4;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--server") bin = v;
        else if (a == "--max-rooms") maxRooms = std::atoi(v.c_str());
        else if (a == "--step") step = std::max(1, std::atoi(v.c_str()));
        else if (a == "--threads") threads = std::max(1, std::atoi(v.c_str()));
        else if (a == "--seconds") seconds = std::atof(v.c_str());
        else if (a == "--port") port = std::atoi(v.c_str());
    }
    Log::SetQuiet(true);
    pid_t server = fork();
    if (server == 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(0, &one);
        sched_setaffinity(0, sizeof one, &one);  // the server gets one core
        std::string p = std::to_string(port);
        // Every client of the load comes from this one machine.
        execl(bin.c_str(), bin.c_str(), "--port", p.c_str(), "--peers-per-address", "4095", "--address-memory-kb",
              "1048576", static_cast<char*>(nullptr));
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::string address = "127.0.0.1:" + std::to_string(port);

    std::printf("rooms  clients  p50 ms  p99 ms  added p99 ms  server core     expected      arrived  delivered\n");
    Result base = RunLevel(address, server, 1, seconds, threads, 0);
    std::printf("%5d  %7d  %6.2f  %6.2f  %12s  %10.0f%%  %11llu  %11llu  %8.2f%%\n", 1, 8, base.p50, base.p99,
                "(baseline)", base.cpu * 100, (unsigned long long)base.expected, (unsigned long long)base.arrived,
                base.Delivered());
    int best = 1;
    for (int rooms = step; rooms <= maxRooms; rooms += step) {
        Result r = RunLevel(address, server, rooms, seconds, threads, rooms);
        double added = r.p99 - base.p99;
        std::printf("%5d  %7d  %6.2f  %6.2f  %12.2f  %10.0f%%  %11llu  %11llu  %8.2f%%\n", rooms, rooms * 8, r.p50,
                    r.p99, added, r.cpu * 100, (unsigned long long)r.expected, (unsigned long long)r.arrived,
                    r.Delivered());
        std::fflush(stdout);
        if (added >= 5.0 || r.cpu >= 0.95) break;
        best = rooms;
    }
    std::printf("rooms of 8 per server core at under 5 ms added latency: %d\n", best);
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    return 0;
}
