#pragma once
#include <string>
#include <vector>

#include <sys/types.h>

namespace qx::test {

// A free UDP port on loopback (the kernel's choice, released again).
int FreeUdpPort();

// The real room server as a child process on loopback; stopped when this goes.
class RoomServerProcess {
public:
    explicit RoomServerProcess(std::vector<std::string> extraArgs = {}, int port = 0);
    ~RoomServerProcess();
    RoomServerProcess(const RoomServerProcess&) = delete;
    RoomServerProcess& operator=(const RoomServerProcess&) = delete;

    bool Running() const { return pid > 0; }
    int Port() const { return port; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(port); }
    // Everything the server wrote so far.
    std::string Output();
    void Stop();
    static std::string Binary();

private:
    pid_t pid = -1;
    int port = 0;
    int outFd = -1;
    std::string output;
};

// A throw-away redis-server on a free loopback port, in a temporary folder, saving nothing.
class RedisProcess {
public:
    RedisProcess();
    ~RedisProcess();
    RedisProcess(const RedisProcess&) = delete;
    RedisProcess& operator=(const RedisProcess&) = delete;
    bool Running() const { return pid > 0; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(port); }

private:
    pid_t pid = -1;
    int port = 0;
    std::string dir;
};

} // namespace qx::test
