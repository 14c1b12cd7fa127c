// quorvex-rooms-load: rooms of 8 headless clients against one room-server process pinned to one core.
// Every client streams its hero 20 times a second and sends a call each second; the tool reports the
// stream latency each room count adds over a one-room baseline, how many of the messages sent arrived
// (every stream goes to the room's 7 others, every call to its master), and the server core's load.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/Log.h"
#include "RoomLoad.h"

using namespace qx;
using namespace qx::roomload;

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
    EnsureEnet();
    // Every client of the load comes from this one machine.
    ServerProcess server(bin, {"--port", std::to_string(port), "--peers-per-address", "4095", "--address-memory-kb", "1048576"},
                         0, false);
    const std::string address = "127.0.0.1:" + std::to_string(port);
    auto run = [&](int rooms, int tag) {
        return Play(server, rooms,
                    [&](int room) {
                        return std::make_unique<RoomPlayer>(address, "load-" + std::to_string(tag) + "-" + std::to_string(room),
                                                            50000);
                    },
                    2, seconds, threads);
    };

    std::printf("rooms  clients  p50 ms  p99 ms  added p99 ms  server core     expected      arrived  delivered\n");
    const Figures base = run(1, 0);
    std::printf("%5d  %7d  %6.2f  %6.2f  %12s  %10.0f%%  %11llu  %11llu  %8.2f%%\n", 1, 8, base.p50, base.p99,
                "(baseline)", base.core * 100, (unsigned long long)base.expected, (unsigned long long)base.arrived,
                base.Delivered());
    int best = 1;
    for (int rooms = step; rooms <= maxRooms; rooms += step) {
        const Figures r = run(rooms, rooms);
        const double added = r.p99 - base.p99;
        std::printf("%5d  %7d  %6.2f  %6.2f  %12.2f  %10.0f%%  %11llu  %11llu  %8.2f%%\n", rooms, rooms * 8, r.p50,
                    r.p99, added, r.core * 100, (unsigned long long)r.expected, (unsigned long long)r.arrived,
                    r.Delivered());
        std::fflush(stdout);
        if (added >= 5.0 || r.core >= 0.95) break;
        best = rooms;
    }
    std::printf("rooms of 8 per server core at under 5 ms added latency: %d\n", best);
    return 0;
}
