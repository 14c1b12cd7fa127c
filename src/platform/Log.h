#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

// Debug: developer lines, kept off the console unless asked for (QUORVEX_LOG=debug).
enum class LogLevel { Debug, Info, Warning, Error };

// The engine's log. Lines from Info up go to stderr, Debug lines only with QUORVEX_LOG=debug in the
// environment (or SetConsoleLevel); tests capture every line.
class Log {
public:
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // When set, nothing goes to stderr (captures still see every line); benchmarks use it.
    static void SetQuiet(bool quiet);
    // The lowest level shown on stderr.
    static void SetConsoleLevel(LogLevel lowest);
    static LogLevel ConsoleLevel();
};

// Holds back every line past the first `lines` written while it lives, and writes one line
// "… and N more <what>" when it ends, so that one bad file cannot flood the log; that line has the
// level of the worst line held. The innermost budget alive counts; its closing line counts against
// the one around it.
class LogBudget {
public:
    LogBudget(size_t lines, std::string what);
    ~LogBudget();
    LogBudget(const LogBudget&) = delete;
    LogBudget& operator=(const LogBudget&) = delete;

    size_t HeldBack() const { return held; }

private:
    friend class Log;
    size_t left;
    size_t held = 0;
    LogLevel worst = LogLevel::Info;
    std::string what;
    LogBudget* outer;
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects every log line written while it lives (nested captures all see them).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    bool Contains(std::string_view fragment) const;
    size_t Count(LogLevel level) const;
    void Clear() { lines.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines;
};

} // namespace qx
