#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/NetTypes.h"

struct redisContext;

namespace qx {

// The lobby shared by several room servers through Redis: each server writes its listed rooms under
// its own key (which expires unless refreshed) and reads the others'.
class RedisDirectory {
public:
    RedisDirectory(std::string redisAddress, std::string selfAddress);
    ~RedisDirectory();
    RedisDirectory(const RedisDirectory&) = delete;
    RedisDirectory& operator=(const RedisDirectory&) = delete;

    bool Connected() const { return ctx != nullptr; }
    void Publish(const std::vector<NetRoomInfo>& mine);
    // Reads the other servers' rooms; true when they differ from the last read.
    bool Refresh();
    const std::vector<NetRoomInfo>& Remote() const { return remote; }
    std::optional<std::string> Locate(const std::string& room) const;

private:
    bool Reconnect();
    std::string redisAddress, self;
    redisContext* ctx = nullptr;
    std::vector<NetRoomInfo> remote;
    std::map<std::string, std::string> holders;  // room → server address
    std::vector<uint8_t> lastRaw;
};

} // namespace qx
