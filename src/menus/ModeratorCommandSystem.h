#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/net/NetCallbacks.h"
#include "platform/net/NetTypes.h"

namespace qx {
class NetService;
}

enum class ModeratorCommand {
    KickAllPlayers = 0,
    CloseRoom = 1,
    SendMessage = 2,
    ResetRoom = 3,
    ChangeGameSettings = 4,
    KickPlayer = 5,
    MutePlayer = 6,
    FreezeGame = 7
};

// What the token check answers about a token.
struct ModeratorCommandVerification {
    std::string command;
    std::string parameters;
    int moderator_id = 0;
    std::string moderator_login;
    int token_id = 0;
    std::string created_at;
    std::string room;
    int actor = qx::kNoActor;
};

// Moderators' room commands. The moderator's client asks the web service for a token bound to the
// command, its parameters and the moderator's place in the room, then sends "ExecuteModeratorCommand"
// to the room. Every client asks the service about the token and carries the command out once, only
// when the service names the same command, parameters, room and sender. Kick and mute name a player by
// actor number; a freeze and a mute end by themselves.
class ModeratorCommandSystem : public qx::Component, public qx::NetViewHandler {
public:
    static inline qx::Ref<ModeratorCommandSystem> instance;
    static constexpr int VIEW_ID = 3;
    static constexpr float CLOSE_DELAY = 2.f;
    static constexpr float FREEZE_SECONDS = 10.f, MAX_FREEZE_SECONDS = 60.f;
    static constexpr int MUTE_SECONDS = 60, MAX_MUTE_SECONDS = 3600;
    static constexpr float LEVEL_MESSAGE_SECONDS = 4.f;

    std::string moderationUrl;
    std::string verifyUrl;
    // Token ids carried out on this client: a replay of one changes nothing.
    std::set<int> carriedOut;
    // Muted players by actor number, until the unscaled time given.
    std::map<int, double> mutedUntil;
    double frozenUntil = 0;
    bool frozen = false;

    static ModeratorCommandSystem* Instance();
    static std::optional<ModeratorCommand> FromName(const std::string& name);
    static std::string Name(ModeratorCommand command);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SendModeratorCommand(ModeratorCommand command, const std::string& parametersJson);
    void ExecuteModeratorCommand(const std::string& commandName, const std::string& token, int tokenId,
                                 const std::string& parametersJson, int sender);
    // The checks on the service's answer; the reason when it is refused.
    std::optional<std::string> Refusal(const ModeratorCommandVerification& v, const std::string& commandName,
                                       int tokenId, const std::string& parametersJson, int sender) const;
    void ExecuteVerifiedCommand(ModeratorCommand command, const nlohmann::json& parameters, const std::string& login,
                                int tokenId);
    static void ShowModeratorMessage(const std::string& message);
    static bool IsModerator();
    // Leaves the room; a running level plays on alone.
    void LeaveRoom();
    // Leaves the room as a kicked player: a running level goes back to the menu.
    void LeaveAsKicked();
    // The master's "RestartLevel": the running level starts again.
    void RestartLevel(int sender);
    // The room properties a settings change names, when every one of them is a setting a room has.
    static std::optional<qx::NetProps> GameSettings(const nlohmann::json& parameters);
    // Whether a moderator muted that player of the room.
    bool IsMuted(int actor) const;

    void OnRemoteCall(const qx::NetCall& call) override;

private:
    qx::NetService& Net() const;
    qx::NetSubscription viewSub;
};
