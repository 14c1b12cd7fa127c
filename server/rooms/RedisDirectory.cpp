/*
 * Keeps one server's rooms in a Redis hash and a local copy of everyone else's. Publish replaces
 * the hash, Refresh rebuilds the room list and the name-to-server map, and Locate answers from
 * that map without asking Redis, so it is as fresh as the last successful Refresh. Both Redis
 * calls go through Reconnect first, and they block the caller, up to a second for a connect or a
 * reply.
 */
#include "RedisDirectory.h"

#include <cstdio>

#include <hiredis/hiredis.h>

#include "platform/net/EnetLink.h"
#include "platform/net/NetCodec.h"

namespace qx {

namespace {
constexpr const char* SERVERS = "qx:servers";
constexpr int TTL_SECONDS = 5;

std::string RoomsKey(const std::string& server) { return "qx:rooms:" + server; }

// Frees a reply at the end of its scope, or at the semicolon when used as a bare statement.
// redisCommand returns null once the connection has failed, hence the check.
struct Reply {
    redisReply* r;
    explicit Reply(void* p) : r(static_cast<redisReply*>(p)) {}
    ~Reply() {
        if (r) freeReplyObject(r);
    }
};
} // namespace

RedisDirectory::RedisDirectory(std::string redis, std::string selfAddress)
    : redisAddress(std::move(redis)), self(std::move(selfAddress)) {
    Reconnect();
}

RedisDirectory::~RedisDirectory() {
    if (ctx) {
        Reply(redisCommand(ctx, "DEL %s", RoomsKey(self).c_str()));
        Reply(redisCommand(ctx, "SREM %s %s", SERVERS, self.c_str()));
        redisFree(ctx);
    }
}

bool RedisDirectory::Reconnect() {
    // A hiredis context that has had an error cannot be used again, so it is freed and replaced.
    if (ctx && !ctx->err) return true;
    if (ctx) redisFree(ctx);
    ctx = nullptr;
    std::string host;
    int port = 0;
    if (!ParseHostPort(redisAddress, host, port)) return false;
    timeval tv{1, 0};
    ctx = redisConnectWithTimeout(host.c_str(), port, tv);
    if (!ctx || ctx->err) {
        std::fprintf(stderr, "room directory: no Redis at %s\n", redisAddress.c_str());
        if (ctx) redisFree(ctx);
        ctx = nullptr;
        return false;
    }
    redisSetTimeout(ctx, tv);
    return true;
}

void RedisDirectory::Publish(const std::vector<NetRoomInfo>& mine) {
    if (!Reconnect()) return;
    std::string key = RoomsKey(self);
    // The transaction keeps readers from seeing the hash between its deletion and its refill.
    Reply(redisCommand(ctx, "MULTI"));
    Reply(redisCommand(ctx, "DEL %s", key.c_str()));
    for (auto& room : mine) {
        // Each entry is the room's lobby line in the wire form.
        std::vector<uint8_t> bytes = NetCodec::Encode(netmsg::ServerMsg{netmsg::RoomList{true, {room}}});
        Reply(redisCommand(ctx, "HSET %s %b %b", key.c_str(), room.name.data(), room.name.size(), bytes.data(),
                           bytes.size()));
    }
    Reply(redisCommand(ctx, "EXPIRE %s %d", key.c_str(), TTL_SECONDS));
    Reply(redisCommand(ctx, "SADD %s %s", SERVERS, self.c_str()));
    Reply(redisCommand(ctx, "EXEC"));
}

bool RedisDirectory::Refresh() {
    if (!Reconnect()) return false;
    std::vector<NetRoomInfo> found;
    std::map<std::string, std::string> where;
    std::vector<uint8_t> raw;
    Reply servers(redisCommand(ctx, "SMEMBERS %s", SERVERS));
    // A failed read returns before the members are touched, so the last known rooms stay in use.
    if (!servers.r || servers.r->type != REDIS_REPLY_ARRAY) return false;
    for (size_t i = 0; i < servers.r->elements; ++i) {
        std::string server(servers.r->element[i]->str, servers.r->element[i]->len);
        if (server == self) continue;
        Reply rooms(redisCommand(ctx, "HGETALL %s", RoomsKey(server).c_str()));
        // A server that died stays in the set, but its hash expires and reads as an empty array,
        // which adds no rooms.
        if (!rooms.r || rooms.r->type != REDIS_REPLY_ARRAY) continue;
        for (size_t k = 0; k + 1 < rooms.r->elements; k += 2) {
            const redisReply* v = rooms.r->element[k + 1];
            auto msg = NetCodec::DecodeServer(reinterpret_cast<const uint8_t*>(v->str), v->len);
            auto* list = msg ? std::get_if<netmsg::RoomList>(&*msg) : nullptr;
            if (!list || list->rooms.size() != 1) continue;  // not ours to read
            found.push_back(list->rooms[0]);
            where[list->rooms[0].name] = server;
            raw.insert(raw.end(), v->str, v->str + v->len);
        }
    }
    remote = std::move(found);
    // If two servers hold a room of the same name, the map keeps the one read last, while the list
    // keeps both.
    holders = std::move(where);
    bool changed = raw != lastRaw;
    lastRaw = std::move(raw);
    return changed;
}

std::optional<std::string> RedisDirectory::Locate(const std::string& room) const {
    auto it = holders.find(room);
    if (it == holders.end()) return std::nullopt;
    return it->second;
}

} // namespace qx
