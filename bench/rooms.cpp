// The room server beside a bare ENet relay (bench/bare/relay.cpp), in the same run: rooms of 8
// clients at the game's rates, each streaming its hero every frame (60 a second) and sending one call
// a second to its room's master. Both servers hold the same players in the same rooms (a relay client
// names its room when it connects) and each runs alone on one core. Counted: the messages sent in a
// measured window and how many of them arrived, their latency, and the server's CPU per delivered
// message; the room server's figures are also given against the relay's.
//   ./build/bench/bench_rooms [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <enet/enet.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/net/EnetLink.h"
#include "platform/net/NetCodec.h"
#include "RoomLoad.h"

using namespace qx;
using namespace qx::roomload;

namespace {

constexpr int kStreamEveryUs = 1000000 / 60;
constexpr int kThreads = 4;
constexpr double kSettleSeconds = 3, kWindowSeconds = 4;

// A client of the bare relay: the same messages, encoded as the game encodes them.
struct BarePlayer : Player {
    BarePlayer(int port, int roomNumber) : Player(kStreamEveryUs), room(enet_uint32(roomNumber)) {
        address.port = enet_uint16(port);
        enet_address_set_host(&address, "127.0.0.1");
    }
    ~BarePlayer() override {
        if (host) enet_host_destroy(host);
    }
    void Start() override {
        host = enet_host_create(nullptr, 1, 2, 0, 0);
        peer = enet_host_connect(host, &address, 2, room);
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
            if (auto* s = std::get_if<netmsg::Stream>(&*msg)) t.Stream(s->data.asList().at(0).asInt());
            else if (auto* c = std::get_if<netmsg::Call>(&*msg); c && !c->args.empty()) t.Call(c->args.back().asInt());
        }
        if (!connected) return;
        if (Due(now, nextStream, streamEveryUs)) {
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
    enet_uint32 room = 0;
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    bool connected = false;
};

int FreePort() {
    static int next = 26000 + int(getpid() % 2000) * 2;
    return next += 2;
}

// The machine's last core, for whichever server is measured.
int ServerCore() { return int(sysconf(_SC_NPROCESSORS_ONLN)) - 1; }

// The relay's figures of this run, by room count: the room server's are given against them.
std::vector<std::pair<int, Figures>>& Baselines() {
    static std::vector<std::pair<int, Figures>> b;
    return b;
}

void Report(benchmark::State& state, const Figures& f) {
    state.counters["delivered_pct"] = f.Delivered();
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
        ServerProcess relay(QX_BARE_RELAY, {"--port", std::to_string(port)}, ServerCore(), true);
        Figures f = Play(relay, rooms, [&](int room) { return std::make_unique<BarePlayer>(port, room); },
                         kSettleSeconds, kWindowSeconds, kThreads);
        Report(state, f);
        Baselines().emplace_back(rooms, f);
    }
}

void BM_RoomServer(benchmark::State& state) {
    const int rooms = int(state.range(0));
    for (auto _ : state) {
        const int port = FreePort();
        ServerProcess server(QX_ROOM_SERVER,
                             {"--port", std::to_string(port), "--peers-per-address", "4095", "--address-memory-kb", "1048576"},
                             ServerCore(), true);
        const std::string address = "127.0.0.1:" + std::to_string(port);
        Figures f = Play(server, rooms,
                         [&](int room) {
                             return std::make_unique<RoomPlayer>(address, "bench-" + std::to_string(room), kStreamEveryUs);
                         },
                         kSettleSeconds, kWindowSeconds, kThreads);
        Report(state, f);
        // Rooms one whole core would carry at this load's CPU per room.
        if (f.core > 0) state.counters["rooms_per_core"] = double(rooms) / f.core;
        for (auto& [n, base] : Baselines())
            if (n == rooms) {
                state.counters["added_p99_ms"] = f.p99 - base.p99;
                state.counters["cpu_per_msg_vs_bare"] = base.cpuPerMessageUs > 0 ? f.cpuPerMessageUs / base.cpuPerMessageUs : 0;
            }
    }
}

// The relay first: each room count of the room server is set against the relay's of this run.
BENCHMARK(BM_BareRelay)->Arg(25)->Arg(50)->Arg(75)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_RoomServer)->Arg(25)->Arg(50)->Arg(75)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    Log::SetQuiet(true);
    EnsureEnet();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
