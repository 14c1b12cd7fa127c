#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>

// The games service's local player.
struct GamesServiceUser {
    std::string id;
    std::string userName;
};

// What the game asks of a platform games service. Answers may come later, on the main thread.
class GamesServiceProvider {
public:
    virtual ~GamesServiceProvider() = default;
    virtual void Activate() = 0;
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    // Progress in percent; 100 unlocks.
    virtual void ReportProgress(const std::string& achievementId, double progress,
                                std::function<void(bool success)> done) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual GamesServiceUser LocalUser() const = 0;
};

// The desktop's games service: the player is the desktop account, with an id made once and kept in
// the data folder, and unlocked achievements are kept there too ("games_service.json"). Its
// achievements screen is the game's own window.
class LocalGamesService : public GamesServiceProvider {
public:
    static constexpr const char* FILE_NAME = "games_service.json";
    // Identifiers longer than this are refused: the file holds only what the game configured.
    static constexpr size_t MAX_ID_LENGTH = 128;

    void Activate() override;
    void Authenticate(std::function<void(bool success)> done) override;
    void ReportProgress(const std::string& achievementId, double progress,
                        std::function<void(bool success)> done) override;
    void ShowAchievementsUI() override;
    GamesServiceUser LocalUser() const override;

    // Unlocked identifiers with the time of unlocking ("YYYY-MM-DD HH:MM"), as the file holds them.
    std::map<std::string, std::string> Unlocked() const;
    static std::filesystem::path FilePath();

private:
    struct State {
        std::string playerId;
        std::map<std::string, std::string> unlocked;
        bool broken = false;  // a file that is there but unreadable is never overwritten
    };
    State Read() const;
    bool Write(const State& s) const;
};
