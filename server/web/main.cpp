/*
 * Turns the command line and one environment variable into settings, then either changes a single
 * login's flag and exits or runs the web service until it stops. The flag commands return before a
 * service is constructed, so they never listen on a port. The signal handler takes no argument of
 * ours, so it reaches the service through the file's one global pointer. The exit status is 2 for
 * bad usage and 1 for a failed start or an exception.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/resource.h>

#include "WebService.h"

namespace {
qxweb::WebService* running = nullptr;
void OnSignal(int) {
    if (running) running->Stop();
}
int Usage() {
    std::fprintf(stderr, "usage: quorvex-web [--port N] [--host ADDR] [--data DIR] [--threads N]\n"
                         "                   [--connections-per-address N] [--buffered-mb N] [--state FILE]\n"
                         "                   [--ban LOGIN] [--unban LOGIN] [--moderator LOGIN] [--unmoderator LOGIN]\n"
                         "  $QUORVEX_WEB_DB: a PostgreSQL connection string; without it SQLite in DIR\n");
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    qxweb::Settings settings;
    std::string ban, unban, mod, unmod;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i onto the value, so the loop does not read it again as an option; null when the
        // option is the last argument.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* value = nullptr;
        // The option name is tested before next() runs, so an unknown option takes no value and
        // ends in Usage() below.
        if ((arg == "--port" || arg == "--host" || arg == "--data" || arg == "--threads" || arg == "--state" || arg == "--ban" ||
             arg == "--unban" || arg == "--moderator" || arg == "--unmoderator" || arg == "--connections-per-address" || arg == "--buffered-mb") &&
            !(value = next()))
            return Usage();
        // Text that is no number reads as 0 and is then raised to the least allowed value where
        // there is one: "--buffered-mb 4" gives 4 << 20 = 4194304 bytes, "--buffered-mb 0" gives
        // 1048576.
        if (arg == "--port") settings.port = std::atoi(value);
        else if (arg == "--host") settings.host = value;
        else if (arg == "--data") settings.dataFolder = value;
        else if (arg == "--threads") settings.threads = std::max(1, std::atoi(value));
        else if (arg == "--connections-per-address") settings.connectionsPerAddress = unsigned(std::max(0, std::atoi(value)));
        else if (arg == "--state") settings.stateFile = value;
        else if (arg == "--buffered-mb") settings.maxBufferedBytes = size_t(std::max(1, std::atoi(value))) << 20;
        else if (arg == "--ban") ban = value;
        else if (arg == "--unban") unban = value;
        else if (arg == "--moderator") mod = value;
        else if (arg == "--unmoderator") unmod = value;
        else return Usage();
    }
    if (const char* db = std::getenv("QUORVEX_WEB_DB"); db && *db) settings.postgres = db;
    // Every open connection is a descriptor: take all the system allows.
    rlimit files{};
    // Raises the soft limit to the hard one; if that fails, the service runs with the limit it
    // already had.
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    try {
        // Moderator changes come first: given together with a ban, only they are carried out.
        if (!mod.empty() || !unmod.empty())
            return qxweb::SetModerator(settings, mod.empty() ? unmod : mod, !mod.empty());
        if (!ban.empty() || !unban.empty()) return qxweb::SetBanned(settings, ban.empty() ? unban : ban, !ban.empty());
        qxweb::WebService service(settings);
        // Set before the handlers are installed, so the first signal already finds the service.
        running = &service;
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        const bool ok = service.Run();
        running = nullptr;
        if (!ok) {
            std::fprintf(stderr, "quorvex-web: cannot listen on %s:%d\n", settings.host.c_str(), settings.port);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvex-web: %s\n", e.what());
        return 1;
    }
    return 0;
}
