#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/net/NetTypes.h"

namespace qx {
class GameObject;
class InputField;
class NetService;
class Text;
class Toggle;
} // namespace qx

class ModPlayerRow;

// A moderator's commands for the room: a message to everyone, everybody out, the room closed, its
// level restarted, the game frozen for a while, whether heroes collide; a player's row adds kick and
// mute. Each command asks the web service for its token first and every client checks it
// (ModeratorCommandSystem). In a running level the panel keeps its own player rows and shows its body
// only to a moderator in a room.
class RoomModPanel : public qx::Component {
public:
    static constexpr int FREEZE_SECONDS = 10;
    static constexpr int MUTE_SECONDS = 60;
    static constexpr float REFRESH_SECONDS = 1.f;

    qx::Ref<qx::InputField> messageField;
    // The settings a moderator sends, set from the room's own when the panel shows.
    qx::Ref<qx::Toggle> collideToggle;
    // Shown only to a moderator in a room (the level's panel); the menu's tab does that itself.
    qx::Ref<qx::GameObject> body;
    // A row per other player of the room (the level's panel), made from the template under the content.
    static constexpr float ROW_HEIGHT = 40.f;
    std::string rowPrefab;
    qx::Ref<qx::GameObject> rowContent;
    std::vector<qx::Ref<ModPlayerRow>> rows;

    void OnEnable() override;
    void Update() override;

    void ClickSendMessage();
    void ClickKickAll();
    void ClickCloseRoom();
    void ClickReset();
    void ClickFreeze();
    void ClickApplySettings();
    static void KickPlayer(int actor);
    static void MutePlayer(int actor);
    // The body's visibility, the toggle and the rows, as the room stands now.
    void Refresh();

private:
    qx::NetService& Net() const;
    void RefreshRows();
    float timer = 0;
    std::optional<bool> seenCollide;
};

// One player of the room in the level's moderator panel: the name, kick and mute.
class ModPlayerRow : public qx::Component {
public:
    int actor = qx::kNoActor;
    qx::Ref<qx::Text> label;

    void Set(int who, const std::string& name);
    void clkKick();
    void clkMute();
};
