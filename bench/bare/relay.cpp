// The room benchmark's yardstick: a bare ENet relay that knows nothing of players or messages. A peer
// names its room by the number it connects with, so the relay's rooms hold the same players as the
// room server's; a packet on the unreliable channel goes as it came to the room's 7 others, one on
// the reliable channel to the room's first peer. ENet's throttle is set as the room server sets it.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include <enet/enet.h>

namespace {
volatile std::sig_atomic_t stopping = 0;
void Stop(int) { stopping = 1; }
} // namespace

int main(int argc, char** argv) {
    int port = 5099;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::strcmp(argv[i], "--port") == 0) port = std::atoi(argv[i + 1]);
    if (enet_initialize() != 0) return 1;
    ENetAddress addr{};
    enet_address_set_host(&addr, "127.0.0.1");
    addr.port = enet_uint16(port);
    ENetHost* host = enet_host_create(&addr, 4000, 2, 0, 0);
    if (!host) return 1;
    host->duplicatePeers = 4095;
    std::signal(SIGTERM, Stop);
    std::signal(SIGINT, Stop);
    std::fprintf(stderr, "bare relay listening on 127.0.0.1:%d\n", port);
    std::map<enet_uint32, std::vector<ENetPeer*>> rooms;
    std::map<ENetPeer*, enet_uint32> roomOf;
    while (!stopping) {
        ENetEvent ev;
        int got = enet_host_service(host, &ev, 5);
        while (got > 0) {
            if (ev.type == ENET_EVENT_TYPE_CONNECT) {
                enet_peer_throttle_configure(ev.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                             ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
                rooms[ev.data].push_back(ev.peer);
                roomOf[ev.peer] = ev.data;
            } else if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                auto& room = rooms[roomOf[ev.peer]];
                const bool reliable = ev.channelID == 0;
                for (ENetPeer* p : room) {
                    if (p == ev.peer || (reliable && p != room.front())) continue;
                    ENetPacket* out = enet_packet_create(ev.packet->data, ev.packet->dataLength,
                                                         reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
                    if (enet_peer_send(p, ev.channelID, out) != 0) enet_packet_destroy(out);
                }
                // The first peer's own reliable packets come back to it, as a call to the master does.
                if (reliable && ev.peer == room.front()) {
                    ENetPacket* out = enet_packet_create(ev.packet->data, ev.packet->dataLength, ENET_PACKET_FLAG_RELIABLE);
                    if (enet_peer_send(ev.peer, 0, out) != 0) enet_packet_destroy(out);
                }
                enet_packet_destroy(ev.packet);
            } else if (ev.type == ENET_EVENT_TYPE_DISCONNECT) {
                auto it = roomOf.find(ev.peer);
                if (it != roomOf.end()) {
                    auto& room = rooms[it->second];
                    std::erase(room, ev.peer);
                    roomOf.erase(it);
                }
            }
            got = enet_host_check_events(host, &ev);
        }
        enet_host_flush(host);
    }
    enet_host_destroy(host);
    enet_deinitialize();
    return 0;
}
