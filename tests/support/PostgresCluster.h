/*
 * Starts a private PostgreSQL server, hands out empty databases on it, and stops it and deletes
 * its files when the object dies. The constructor picks the folder and port from which later
 * commands and connection strings are built. Commands go through the shell, as the postgres user
 * when the process is root.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

// A throw-away PostgreSQL cluster in a temporary folder owned by the postgres user.
class PostgresCluster {
public:
    static constexpr const char* kBin = "/usr/lib/postgresql/15/bin";
    static bool Installed() { return std::filesystem::exists(std::string(kBin) + "/initdb"); }

    PostgresCluster() {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("qx-pg-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        port = FreePort();
        const std::string d = dir.string();
        // Each step needs the one before, so the chain stops at the first failure and leaves ok
        // false without throwing. As root the folder goes to postgres first, because initdb runs
        // as that user and writes there.
        ok = (::geteuid() != 0 || Run("chown postgres " + d)) && As("initdb -D " + d + "/data -A trust -U qx >/dev/null") &&
             As("pg_ctl -D " + d + "/data -l " + d + "/log -o \"-k " + d + " -p " + std::to_string(port) +
                " -c listen_addresses=127.0.0.1\" -w start >/dev/null");
    }
    ~PostgresCluster() {
        As("pg_ctl -D " + dir.string() + "/data -m fast -w stop >/dev/null 2>&1");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // A new empty database; its connection string.
    std::string NewDatabase() {
        const std::string name = "qx" + std::to_string(++databases);
        if (!As(std::string(kBin) + "/createdb -h " + dir.string() + " -p " + std::to_string(port) + " -U qx " + name))
            throw std::runtime_error("createdb failed");
        // The host is a folder, so clients connect through the Unix socket that -k put there.
        return "host=" + dir.string() + " port=" + std::to_string(port) + " user=qx dbname=" + name;
    }
    bool ok = false;

private:
    static int FreePort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, so bind lets the kernel choose a free one and getsockname reads it
        // back.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }
    static bool Run(const std::string& cmd) { return std::system(cmd.c_str()) == 0; }
    // PostgreSQL refuses to run as root.
    bool As(const std::string& cmd) {
        const std::string full = cmd.starts_with('/') ? cmd : std::string(kBin) + "/" + cmd;
        // The command is wrapped in single quotes, so it must not contain one itself.
        if (::geteuid() == 0) return Run("runuser -u postgres -- sh -c '" + full + "'");
        return Run(full);
    }
    std::filesystem::path dir;
    int port = 0;
    int databases = 0;
};
