#pragma once
// Rooms of 8 clients against a server process, what the load tool and the room benchmark share: each
// client streams its hero at a set rate and sends its room's master a call each second; every message
// carries its send time, those sent inside the measured window count, and so do their arrivals
// whenever they come. The server runs pinned to one core, and its CPU time is read over the window.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/net/EnetLink.h"
#include "ProcessCpu.h"

namespace qx::roomload {

inline int NowUs() {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point t0 = Clock::now();
    return int(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count());
}

inline std::atomic<int> windowFrom{INT32_MAX}, windowTo{INT32_MAX};
inline bool InWindow(int us) { return us >= windowFrom && us < windowTo; }

constexpr int kCallEveryUs = 1000000;

// What one client thread's players sent inside the window and what of the window's messages reached them.
struct Tally {
    uint64_t streamsSent = 0, callsSent = 0, arrived = 0;
    std::vector<int> latencies;  // of the window's streams, in microseconds
    void Stream(int sentAt) {
        if (!InWindow(sentAt)) return;
        ++arrived;
        latencies.push_back(NowUs() - sentAt);
    }
    void Call(int sentAt) {
        if (InWindow(sentAt)) ++arrived;
    }
};

// One player: connects, joins its room, then sends at its rates.
struct Player {
    explicit Player(int streamEvery) : streamEveryUs(streamEvery) {}
    virtual ~Player() = default;
    virtual void Start() = 0;
    virtual void Step(int now, Tally& t) = 0;
    int streamEveryUs, nextStream = 0, nextCall = 0;
    bool Due(int now, int& next, int every) {
        if (now < next) return false;
        next = now + every;
        return true;
    }
};

// A game client of the room server.
struct RoomPlayer : Player, NetCallbacks, NetViewHandler {
    RoomPlayer(const std::string& address, std::string roomName, int streamEvery)
        : Player(streamEvery), net(std::make_shared<EnetNetService>(address)), room(std::move(roomName)) {
        sub = net->Subscribe(*this);
    }
    void Start() override { net->Connect(""); }
    void OnConnectedToMaster() override { net->JoinOrCreateRoom(room, NetRoomOptions{8, true, true, {}, {}}); }
    void OnJoinedRoom() override {
        views.push_back(net->RegisterView(1, *this));
        heroView = net->Instantiate("PlayerGO", {}, 0, {}).viewId;
        for (auto& o : net->Objects()) Watch(o.viewId);
    }
    void OnNetObjectCreated(const NetObject& o) override { Watch(o.viewId); }
    void Watch(int viewId) {
        if (viewId != heroView) views.push_back(net->RegisterView(viewId, *this));
    }
    void OnRemoteCall(const NetCall& c) override {
        if (!c.args.empty()) tally->Call(c.args.back().asInt());
    }
    void OnStream(int, const NetValue& d) override { tally->Stream(d.asList().at(0).asInt()); }
    void Step(int now, Tally& t) override {
        tally = &t;
        net->Poll();
        if (!net->InRoom() || !heroView) return;
        if (Due(now, nextStream, streamEveryUs)) {
            net->SendStream(heroView, NetValue::List{now, Vector3{1, 2, 0}});
            if (InWindow(now)) ++t.streamsSent;
        }
        if (Due(now, nextCall, kCallEveryUs)) {
            net->Rpc(1, "DoAct", NetTarget::Master(), {0, 1, NetPlayerRef{net->LocalPlayer().actor}, Vector3{}, now});
            if (InWindow(now)) ++t.callsSent;
        }
    }
    std::shared_ptr<EnetNetService> net;
    NetSubscription sub;
    std::vector<NetSubscription> views;
    std::string room;
    int heroView = 0;
    Tally* tally = nullptr;
};

// A server process alone on one core, stopped when this goes; `quiet` sends its log lines away.
struct ServerProcess {
    pid_t pid = -1;
    ServerProcess(const std::string& bin, std::vector<std::string> args, int core, bool quiet) {
        args.insert(args.begin(), bin);
        pid = fork();
        if (pid == 0) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(core, &one);
            sched_setaffinity(0, sizeof one, &one);
            if (quiet) dup2(open("/dev/null", O_WRONLY), 2);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(bin.c_str(), argv.data());
            _exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    ~ServerProcess() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    double CpuSeconds() const { return ProcessCpuSeconds(pid); }
};

struct Figures {
    uint64_t expected = 0, arrived = 0;  // streams to the room's 7 others and calls to its master
    double p50 = 0, p99 = 0, core = 0, cpuPerMessageUs = 0;
    double Delivered() const { return expected ? 100.0 * double(arrived) / double(expected) : 0; }
};

// Rooms of 8 players made by `make(room)`, spread over `threads` client threads, against `server`:
// `settle` seconds to connect and join, then the measured window of `seconds`.
inline Figures Play(const ServerProcess& server, int rooms, const std::function<std::unique_ptr<Player>(int room)>& make,
                    double settle, double seconds, int threads) {
    std::vector<std::vector<std::unique_ptr<Player>>> players(static_cast<size_t>(threads));
    for (int i = 0; i < rooms * 8; ++i) players[size_t(i % threads)].push_back(make(i / 8));
    std::vector<Tally> tallies(static_cast<size_t>(threads));
    std::atomic<bool> done{false};
    windowFrom = INT32_MAX;
    windowTo = INT32_MAX;
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (auto& p : players[size_t(t)]) p->Start();
            while (!done) {
                const int now = NowUs();
                for (auto& p : players[size_t(t)]) p->Step(now, tallies[size_t(t)]);
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
            players[size_t(t)].clear();
        });
    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    const double cpu0 = server.CpuSeconds();
    const auto w0 = std::chrono::steady_clock::now();
    windowFrom = NowUs();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    windowTo = NowUs();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
    const double cpu = server.CpuSeconds() - cpu0;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the window's last messages arrive
    done = true;
    for (auto& th : pool) th.join();
    Figures f;
    std::vector<int> all;
    for (auto& t : tallies) {
        f.expected += t.streamsSent * 7 + t.callsSent;
        f.arrived += t.arrived;
        all.insert(all.end(), t.latencies.begin(), t.latencies.end());
    }
    std::sort(all.begin(), all.end());
    auto pct = [&](double q) { return all.empty() ? 0.0 : all[size_t(q * double(all.size() - 1))] / 1000.0; };
    f.p50 = pct(0.5);
    f.p99 = pct(0.99);
    f.core = cpu / wall;
    f.cpuPerMessageUs = f.arrived ? cpu * 1e6 / double(f.arrived) : 0;
    return f;
}

} // namespace qx::roomload
