/*
 * Forks and executes the server binary with its standard output on a pipe, reads the line that
 * names its port, and publishes that port as a number and as a loopback base URL. The constructor
 * throws when no port can be read, so a constructed object can be connected to at once; the
 * destructor sends SIGTERM and waits for the exit. The static tool runner starts the same binary
 * with other arguments and blocks until it ends. Both pass the database in an environment
 * variable, which is unset when the string is empty.
 */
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

#include "support/PostgresCluster.h"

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
            // Port 0 lets the system pick a free port; the number is read back from the output
            // below.
            std::vector<std::string> args{QX_WEB_SERVER, "--port", "0", "--threads", "4", "--data", data.string()};
            args.insert(args.end(), extra.begin(), extra.end());
            // The pointers lead into the strings of args, so args must be complete before this
            // loop: a later insert could move them.
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(QX_WEB_SERVER, argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        std::string line;
        pollfd p{out[0], POLLIN, 0};
        // The line may arrive in pieces. A poll waits up to 15 seconds; a timeout or end of stream
        // falls through to the colon check.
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
        // A child ended by a signal gives -1, a failed exec 127.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int port = 0;
    std::string base;

private:
    pid_t pid = -1;
};
