// The room server beside a bare ENet relay (bench/bare/relay.cpp), in the same run: rooms of 8
// clients at the game's rates, each streaming its hero every frame (60 a second) and sending one call
// a second to its room's master. Each server runs alone on one core. Counted: the messages sent in a
// measured window and how many of them arrived, their latency, and the server's CPU per delivered
// message; the room server's figures are also given against the relay's.
//   ./build/bench/bench_rooms [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <enet/enet.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/net/EnetLink.h"
#include "platform/net/NetCodec.h"
#include "ProcessCpu.h"

using namespace qx;
using Clock = std::chrono::steady_clock;

namespace {

const Clock::time_point t0 = Clock::now();
int NowUs() { return int(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count()); }

constexpr int kStreamEveryUs = 1000000 / 60;
constexpr int kCallEveryUs = 1000000;
constexpr int kThreads = 4;

// Messages sent inside the window count, and so do their arrivals whenever they come.
std::atomic<int> windowFrom{INT32_MAX}, windowTo{INT32_MAX};
bool InWindow(int us) { return us >= windowFrom && us < windowTo; }

struct Tally {
    uint64_t streamsSent = 0, callsSent = 0, arrived = 0;
    std::vector<int> latencies;
};

// One player: connects, joins its room, then sends at the game's rates.
struct Player {
    virtual ~Player() = default;
    virtual void Start() = 0;
    virtual void Step(int now, Tally& t) = 0;
    int nextStream = 0, nextCall = 0;
    bool Due(int now, int& next, int every) {
        if (now < next) return false;
        next = now + every;
        return true;
    }
};

// A game client of the room server.
struct RoomPlayer : Player, NetCallbacks, NetViewHandler {
    RoomPlayer(const std::string& address, std::string roomName)
        : net(std::make_shared<EnetNetService>(address)), room(std::move(roomName)) {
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
        if (!c.args.empty() && InWindow(c.args.back().asInt())) ++tally->arrived;
    }
    void OnStream(int, const NetValue& d) override {
        const int at = d.asList().at(0).asInt();
        if (!InWindow(at)) return;
        ++tally->arrived;
        tally->latencies.push_back(NowUs() - at);
    }
    void Step(int now, Tally& t) override {
        tally = &t;
        net->Poll();
        if (!net->InRoom() || !heroView) return;
        if (Due(now, nextStream, kStreamEveryUs)) {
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

// A client of the bare relay: the same messages, encoded as the game encodes them.
struct BarePlayer : Player {
    explicit BarePlayer(int port) { address.port = enet_uint16(port); enet_address_set_host(&address, "127.0.0.1"); }
    ~BarePlayer() override {
        if (host) enet_host_destroy(host);
    }
    void Start() override {
        host = enet_host_create(nullptr, 1, 2, 0, 0);
        peer = enet_host_connect(host, &address, 2, 0);
    }
    void Send(const netmsg::ClientMsg& m, bool reliable) {
        std::vector<uint8_t> bytes = NetCodec::Encode(m);
        ENetPacket* p = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        if (enet_peer_send(peer, reliable ? 0 : 1, p) != 0) enet_packet_destroy(p);
    }
    void Step(int now, Tally& t) override {
        ENetEvent ev;
        while (enet_host_service(host, &ev, 0) > 0) {
            if (ev.type == ENET_EVENT_TYPE_CONNECT) connected = true;
            if (ev.type != ENET_EVENT_TYPE_RECEIVE) continue;
            auto msg = NetCodec::DecodeClient(ev.packet->data, ev.packet->dataLength);
            enet_packet_destroy(ev.packet);
            if (!msg) continue;
            if (auto* s = std::get_if<netmsg::Stream>(&*msg)) {
                const int at = s->data.asList().at(0).asInt();
                if (!InWindow(at)) continue;
                ++t.arrived;
                t.latencies.push_back(NowUs() - at);
            } else if (auto* c = std::get_if<netmsg::Call>(&*msg)) {
                if (!c->args.empty() && InWindow(c->args.back().asInt())) ++t.arrived;
            }
        }
        if (!connected) return;
        if (Due(now, nextStream, kStreamEveryUs)) {
            Send(netmsg::Stream{100001, NetValue::List{now, Vector3{1, 2, 0}}}, false);
            if (InWindow(now)) ++t.streamsSent;
        }
        if (Due(now, nextCall, kCallEveryUs)) {
            Send(netmsg::Call{1, "DoAct", NetTarget::Master(), {0, 1, NetPlayerRef{1}, Vector3{}, now}}, true);
            if (InWindow(now)) ++t.callsSent;
        }
        enet_host_flush(host);
    }
    ENetAddress address{};
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    bool connected = false;
};

// A server process alone on the machine's last core, quiet, stopped when this goes.
struct Server {
    pid_t pid = -1;
    Server(const std::string& bin, std::vector<std::string> args) {
        args.insert(args.begin(), bin);
        pid = fork();
        if (pid == 0) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(int(sysconf(_SC_NPROCESSORS_ONLN)) - 1, &one);
            sched_setaffinity(0, sizeof one, &one);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(bin.c_str(), argv.data());
            _exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    ~Server() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    double CpuSeconds() const { return ProcessCpuSeconds(pid); }
};

struct Figures {
    uint64_t expected = 0, arrived = 0;
    double p50 = 0, p99 = 0, core = 0, cpuPerMessageUs = 0;
};

// Rooms of 8 players against `server` for a settling time and a measured window.
Figures Play(const Server& server, int rooms, const std::function<std::unique_ptr<Player>(int room)>& make,
             double seconds) {
    std::vector<std::vector<std::unique_ptr<Player>>> players(kThreads);
    for (int i = 0; i < rooms * 8; ++i) players[size_t(i % kThreads)].push_back(make(i / 8));
    std::vector<Tally> tallies(kThreads);
    std::atomic<bool> done{false};
    windowFrom = INT32_MAX;
    windowTo = INT32_MAX;
    std::vector<std::thread> pool;
    for (int t = 0; t < kThreads; ++t)
        pool.emplace_back([&, t] {
            for (auto& p : players[size_t(t)]) p->Start();
            while (!done) {
                const int now = NowUs();
                for (auto& p : players[size_t(t)]) p->Step(now, tallies[size_t(t)]);
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
            players[size_t(t)].clear();
        });
    std::this_thread::sleep_for(std::chrono::seconds(3));  // everyone connects and joins
    const double cpu0 = server.CpuSeconds();
    const auto w0 = Clock::now();
    windowFrom = NowUs();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    windowTo = NowUs();
    const double wall = std::chrono::duration<double>(Clock::now() - w0).count();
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

int FreePort() {
    static int next = 26000 + int(getpid() % 2000) * 2;
    return next += 2;
}

// The relay's figures of this run, by room count: the room server's are given against them.
std::vector<std::pair<int, Figures>>& Baselines() {
    static std::vector<std::pair<int, Figures>> b;
    return b;
}

void Report(benchmark::State& state, const Figures& f) {
    state.counters["delivered_pct"] = f.expected ? 100.0 * double(f.arrived) / double(f.expected) : 0;
    state.counters["expected"] = double(f.expected);
    state.counters["arrived"] = double(f.arrived);
    state.counters["p50_ms"] = f.p50;
    state.counters["p99_ms"] = f.p99;
    state.counters["server_core_pct"] = f.core * 100;
    state.counters["cpu_us_per_msg"] = f.cpuPerMessageUs;
}

void BM_BareRelay(benchmark::State& state) {
    const int rooms = int(state.range(0));
    for (auto _ : state) {
        const int port = FreePort();
        Server relay(QX_BARE_RELAY, {"--port", std::to_string(port)});
        Figures f = Play(relay, rooms, [&](int) { return std::make_unique<BarePlayer>(port); }, 4);
        Report(state, f);
        Baselines().emplace_back(rooms, f);
    }
}

void BM_RoomServer(benchmark::State& state) {
    const int rooms = int(state.range(0));
    for (auto _ : state) {
        const int port = FreePort();
        Server server(QX_ROOM_SERVER, {"--port", std::to_string(port), "--peers-per-address", "4095",
                                       "--address-memory-kb", "1048576"});
        const std::string address = "127.0.0.1:" + std::to_string(port);
        Figures f = Play(server, rooms,
                         [&](int room) { return std::make_unique<RoomPlayer>(address, "bench-" + std::to_string(room)); }, 4);
        Report(state, f);
        for (auto& [n, base] : Baselines())
            if (n == rooms) {
                state.counters["added_p99_ms"] = f.p99 - base.p99;
                state.counters["cpu_per_msg_vs_bare"] = base.cpuPerMessageUs > 0 ? f.cpuPerMessageUs / base.cpuPerMessageUs : 0;
            }
    }
}

// The relay first: each room count of the room server is set against the relay's of this run.
BENCHMARK(BM_BareRelay)->Arg(25)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_RoomServer)->Arg(25)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    Log::SetQuiet(true);
    EnsureEnet();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
