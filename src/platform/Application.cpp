/*
 * Checks a web address, then gives it to the opener function if one is set, or else starts
 * xdg-open as a child process.
 */
#include "platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "platform/Log.h"

extern char** environ;

namespace qx {

namespace {
std::function<bool(std::string_view)>& Opener() {
    static std::function<bool(std::string_view)> opener;
    return opener;
}

bool IsWebAddress(std::string_view url) {
    if (!(url.starts_with("http://") || url.starts_with("https://"))) return false;
    // The cast keeps bytes of 0x80 and above from turning negative where char is signed, so UTF-8
    // text passes while spaces and control characters are refused.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}
} // namespace

const std::string& Application::version() {
    static const std::string v = "1.0.0";
    return v;
}

void Application::SetUrlOpener(std::function<bool(std::string_view)> opener) {
    Opener() = std::move(opener);
}

bool Application::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Not a web address, not opened: " + std::string(url.substr(0, 80)));
        return false;
    }
    if (Opener()) return Opener()(url);
    std::string arg(url);
    char prog[] = "xdg-open";
    std::vector<char*> argv{prog, arg.data(), nullptr};
    // Browsers may keep xdg-open waiting: the game never waits for it, and reaps the ones that ended.
    static std::vector<pid_t> started;
    // waitpid gives 0 while a child still runs; its pid or -1 drops the entry, so no ended child
    // is waited for twice.
    std::erase_if(started, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; });
    pid_t pid = 0;
    if (posix_spawnp(&pid, prog, nullptr, nullptr, argv.data(), environ) != 0) {
        Log::Warning("Could not start the browser for " + arg);
        return false;
    }
    started.push_back(pid);
    return true;
}

} // namespace qx
