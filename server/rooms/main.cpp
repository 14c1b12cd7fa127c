// quorvex-rooms: the room server players connect to for shared and team rooms.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "RoomServer.h"

namespace {
// The signal handler gets no context, so it reaches the server through this pointer. The handler
// only sets the atomic flag, and Run ends after the round in progress.
qx::RoomServer* running = nullptr;
void OnSignal(int) {
    if (running) running->Stop();
}

// Accepts a whole decimal number within the range and leaves `out` alone otherwise. "50x" fails on
// the leftover character. Empty text parses as 0, which is refused because every caller's lower
// bound is above it.
bool IntArg(const char* text, int lo, int hi, int& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!end || *end || v < lo || v > hi) return false;
    out = int(v);
    return true;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: quorvex-rooms [--port N] [--bind ADDRESS] [--region NAME] [--max-clients N]\n"
                 "                     [--timeout-ms N] [--public-address HOST:PORT] [--peers-per-address N]\n"
                 "                     [--handshake-ms N] [--address-memory-kb N]\n"
                 "$QUORVEX_REDIS=HOST:PORT shares the lobby with the other servers using that Redis\n");
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    qx::RoomServerOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        // Help that was asked for exits with 0; the comma discards the 2 that Usage returns for
        // mistakes.
        if (a == "--help" || a == "-h") return Usage(), 0;
        if (!v) return Usage();
        // Every other option takes a value, so arguments are used up in pairs. A number out of
        // range falls through all the tests to the Usage at the end.
        ++i;
        if (a == "--port" && IntArg(v, 1, 65535, o.port)) continue;
        if (a == "--max-clients" && IntArg(v, 1, 4095, o.maxClients)) continue;
        if (a == "--timeout-ms" && IntArg(v, 500, 600000, o.peerTimeoutMs)) continue;
        if (a == "--peers-per-address" && IntArg(v, 1, 4095, o.peersPerAddress)) continue;
        if (a == "--handshake-ms" && IntArg(v, 100, 60000, o.handshakeMs)) continue;
        if (a == "--address-memory-kb") {
            int kb = 0;
            if (!IntArg(v, 64, 1 << 22, kb)) return Usage();
            // Widened before the shift, as the largest value accepted would overflow an int. 2048
            // gives 2097152 bytes, the default.
            o.addressMemoryBytes = size_t(kb) << 10;
            continue;
        }
        if (a == "--bind") { o.bind = v; continue; }
        if (a == "--public-address") { o.publicAddress = v; continue; }
        if (a == "--region" && *v) { o.region = v; continue; }
        return Usage();
    }
    if (const char* redis = std::getenv("QUORVEX_REDIS"); redis && *redis) o.redis = redis;
    qx::RoomServer server(o);
    if (!server.Start()) {
        std::fprintf(stderr, "quorvex-rooms: cannot listen on %s:%d\n", o.bind.c_str(), o.port);
        return 1;
    }
    // Set before the handlers are installed, so a signal they catch finds the server.
    running = &server;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::fprintf(stderr, "quorvex-rooms listening on %s:%d (region %s)\n", o.bind.c_str(), o.port, o.region.c_str());
    std::fflush(stderr);
    server.Run();
    std::fprintf(stderr, "quorvex-rooms stopped\n");
    return 0;
}
