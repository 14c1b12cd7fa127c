#pragma once
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

// The real quorvex-web, started on a free loopback port and stopped at the end.
class WebServerProcess {
public:
    WebServerProcess(const std::filesystem::path& data, const std::string& postgres,
                     const std::vector<std::string>& extra = {}) {
        // An oversized body is refused unread and its connection closed while the client still
        // writes: the tests' client must see the error, not die of the signal.
        ::signal(SIGPIPE, SIG_IGN);
        int out[2];
        if (::pipe(out) != 0) throw std::runtime_error("pipe");
        pid = ::fork();
        if (pid == 0) {
            ::dup2(out[1], 1);
            ::close(out[0]);
            if (postgres.empty()) ::unsetenv("QUORVEX_WEB_DB");
            else ::setenv("QUORVEX_WEB_DB", postgres.c_str(), 1);
            std::vector<std::string> args{QX_WEB_SERVER, "--port", "0", "--threads", "4", "--data", data.string()};
            args.insert(args.end(), extra.begin(), extra.end());
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(QX_WEB_SERVER, argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        std::string line;
        pollfd p{out[0], POLLIN, 0};
        while (line.find('\n') == std::string::npos && ::poll(&p, 1, 15000) > 0) {
            char buf[256];
            const ssize_t n = ::read(out[0], buf, sizeof buf);
            if (n <= 0) break;
            line.append(buf, size_t(n));
        }
        ::close(out[0]);
        const auto colon = line.rfind(':');
        if (colon == std::string::npos) throw std::runtime_error("quorvex-web did not start: " + line);
        port = std::atoi(line.c_str() + colon + 1);
        base = "http://127.0.0.1:" + std::to_string(port);
    }
    ~WebServerProcess() {
        if (pid <= 0) return;
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    bool Alive() const { return pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0; }

    // Runs the service's keeper tool on the same store; its exit code.
    static int Tool(const std::filesystem::path& data, const std::string& postgres, std::vector<std::string> args) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (postgres.empty()) ::unsetenv("QUORVEX_WEB_DB");
            else ::setenv("QUORVEX_WEB_DB", postgres.c_str(), 1);
            std::vector<char*> argv{const_cast<char*>(QX_WEB_SERVER), const_cast<char*>("--data"),
                                    const_cast<char*>(data.c_str())};
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(QX_WEB_SERVER, argv.data());
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int port = 0;
    std::string base;

private:
    pid_t pid = -1;
};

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
        return "host=" + dir.string() + " port=" + std::to_string(port) + " user=qx dbname=" + name;
    }
    bool ok = false;

private:
    static int FreePort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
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
        if (::geteuid() == 0) return Run("runuser -u postgres -- sh -c '" + full + "'");
        return Run(full);
    }
    std::filesystem::path dir;
    int port = 0;
    int databases = 0;
};
