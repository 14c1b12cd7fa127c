#include "online/PlayGameServicesProvider.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

#include <nlohmann/json.hpp>

#include "menus/AchievementsWindow.h"
#include "platform/Log.h"
#include "platform/Storage.h"

namespace {

std::string NewPlayerId() {
    std::random_device rd;
    char buf[40];
    std::snprintf(buf, sizeof buf, "local-%08x%08x", rd(), rd());
    return buf;
}

std::string Now() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &tm);
    return buf;
}

} // namespace

std::filesystem::path LocalGamesService::FilePath() {
    return qx::Storage::DataFolder() / FILE_NAME;
}

LocalGamesService::State LocalGamesService::Read() const {
    State s;
    const auto text = qx::Storage::ReadFile(FilePath());
    if (!text) return s;
    try {
        const auto j = nlohmann::json::parse(*text);
        s.playerId = j.value("player_id", "");
        if (auto it = j.find("unlocked"); it != j.end() && it->is_object())
            for (const auto& [id, when] : it->items())
                if (id.size() <= MAX_ID_LENGTH && when.is_string()) s.unlocked[id] = when.get<std::string>();
    } catch (const std::exception& e) {
        // Kept as it is: the next write would lose what it held.
        qx::Log::Warning(std::string(FILE_NAME) + " is unreadable (" + e.what() + "); achievements are not saved");
        s.broken = true;
    }
    return s;
}

bool LocalGamesService::Write(const State& s) const {
    if (s.broken) return false;
    nlohmann::json j{{"player_id", s.playerId}, {"unlocked", s.unlocked}};
    if (qx::Storage::WriteFileAtomic(FilePath(), j.dump(2) + "\n")) return true;
    qx::Log::Warning(std::string("Could not write ") + FilePath().string());
    return false;
}

void LocalGamesService::Activate() {}

void LocalGamesService::Authenticate(std::function<void(bool success)> done) {
    State s = Read();
    bool ok = !s.broken;
    if (ok && s.playerId.empty()) {
        s.playerId = NewPlayerId();
        ok = Write(s);
    }
    if (done) done(ok);
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double progress,
                                       std::function<void(bool success)> done) {
    bool ok = false;
    if (achievementId.empty() || achievementId.size() > MAX_ID_LENGTH) {
        qx::Log::Warning("Achievement identifier refused: \"" + achievementId.substr(0, 40) + "\"");
    } else if (progress >= 100.0) {
        State s = Read();
        if (s.unlocked.contains(achievementId)) {
            ok = true;
        } else if (!s.broken) {
            if (s.playerId.empty()) s.playerId = NewPlayerId();
            s.unlocked[achievementId] = Now();
            ok = Write(s);
            if (ok) qx::Log::Info("Achievement unlocked: " + achievementId);
        }
    } else {
        ok = true;  // partial progress is not kept
    }
    if (done) done(ok);
}

void LocalGamesService::ShowAchievementsUI() {
    AchievementsWindow::Open(Unlocked());
}

GamesServiceUser LocalGamesService::LocalUser() const {
    GamesServiceUser u;
    u.id = Read().playerId;
    for (const char* var : {"USER", "LOGNAME"})
        if (const char* v = std::getenv(var); v && *v) {
            u.userName = v;
            break;
        }
    if (u.userName.empty()) u.userName = "Player";
    return u;
}

std::map<std::string, std::string> LocalGamesService::Unlocked() const {
    return Read().unlocked;
}
