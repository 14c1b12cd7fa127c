/*
 * Passes a log line through three stages: the active budget may hold it back, the living captures
 * record it, and the console prints it if its level is high enough. Budgets form a chain through
 * outer and captures sit in a list; both sign in and out in their constructors and destructors.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace qx {

namespace {
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}
bool quietLog = false;
LogBudget* budget = nullptr;

LogLevel FromEnvironment() {
    const char* asked = std::getenv("QUORVEX_LOG");
    return asked && std::string_view(asked) == "debug" ? LogLevel::Debug : LogLevel::Info;
}
LogLevel& Lowest() {
    // The environment is read once, on first use; SetConsoleLevel then overrides it.
    static LogLevel lowest = FromEnvironment();
    return lowest;
}
} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (budget) {
        // Held lines return here, so captures miss them as well.
        if (budget->left == 0) {
            ++budget->held;
            budget->worst = std::max(budget->worst, level);
            return;
        }
        --budget->left;
    }
    for (LogCapture* c : Captures()) c->lines.push_back({level, std::string(text)});
    if (quietLog || level < Lowest()) return;
    const char* prefix = level == LogLevel::Error     ? "[error] "
                         : level == LogLevel::Warning ? "[warn] "
                         : level == LogLevel::Debug   ? "[debug] "
                                                      : "";
    // The view need not end in a null character, hence the explicit length.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

void Log::SetQuiet(bool quiet) { quietLog = quiet; }

void Log::SetConsoleLevel(LogLevel lowest) { Lowest() = lowest; }

LogLevel Log::ConsoleLevel() { return Lowest(); }

LogBudget::LogBudget(size_t lines, std::string what) : left(lines), what(std::move(what)), outer(budget) {
    // Budgets must end in reverse order of creation, since the destructor simply restores outer.
    budget = this;
}

LogBudget::~LogBudget() {
    // The outer budget has to be active again before Write, or the closing line would be held by
    // this one. With 2 lines allowed and 5 written, it reports 3 more.
    budget = outer;
    if (held > 0) Log::Write(worst, "\u2026 and " + std::to_string(held) + " more " + what);
}

LogCapture::LogCapture() { Captures().push_back(this); }

LogCapture::~LogCapture() {
    auto& c = Captures();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

size_t LogCapture::Count(LogLevel level) const {
    return static_cast<size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.level == level; }));
}

} // namespace qx
