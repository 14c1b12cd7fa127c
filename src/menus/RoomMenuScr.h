#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/WebRecords.h"
#include "platform/Math.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/net/NetCallbacks.h"
#include "platform/net/NetTypes.h"

namespace qx {
class GameObject;
class NetService;
class ScreenKeyboard;
class Text;
class Toggle;
} // namespace qx
class ChatInputManager;
class MyButtonController;
class MyToggleButtonScr;
class PlayerListMenuScr;
class RoomPlayerMessage;

// The joined-room panel: the room's name, map and occupancy, this player's readiness by the map's
// content hash ("gotMap" 0 missing, 1 ready, 2 differs), the shared start button (fetch the map, or
// the master's start for the room), the master's hero-intersection and hide switches, and the chat.
class RoomMenuScr : public qx::Component, public qx::NetCallbacks {
public:
    static inline qx::Ref<RoomMenuScr> instance;
    static inline bool isGameHide = true;
    // What the chat keeps: the newest entries, each line cut to this many characters.
    static constexpr size_t MAX_MESSAGES = 50;
    static constexpr size_t MAX_LINE = 200;
    // A typed line as it is sent: trimmed, at most MAX_LINE code points; none when empty or not UTF-8.
    static std::optional<std::string> ChatLine(std::string_view text);
    static constexpr float CHAT_ROW = 52.f;

    qx::Ref<PlayerListMenuScr> plms;
    qx::Ref<MyButtonController> start;
    qx::Ref<qx::Text> _nowLevel, _roomText, _playerText;
    qx::Ref<qx::Toggle> isHeroIntersection, isHideRoom;
    qx::NetProps _myProp;
    std::optional<FloorFileInfo> floorFileInfo;
    std::string nowMap;
    float timer = 1;
    qx::Ref<qx::GameObject> chatGo, playerListGo;
    // A moderator's commands in place of the players or the chat, and the tab that shows them
    // (for moderators only).
    qx::Ref<qx::GameObject> modGo, modTab;

    // ---- chat
    std::string messagePrefab = "menu/lobby/ChatEntry";
    qx::Ref<qx::GameObject> messageContainer;
    std::vector<qx::Ref<RoomPlayerMessage>> messages;
    qx::Ref<qx::GameObject> chatik, chatBtn;
    qx::Ref<qx::Toggle> muteChatBtn;
    qx::Ref<ChatInputManager> inputManager;
    std::shared_ptr<qx::ScreenKeyboard> keyboard;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetInfo(const FloorFileInfo& info);
    void refresh();
    void clkStart();
    void LoadScene();
    void changedInter();
    void changedHide();
    void setPlayers(int players);
    void checkMaps();
    const std::string& getNowMap() const { return nowMap; }
    void clkLeave();
    // Switches between the player list and the chat area.
    void clkShowChat();
    void clkShowPlayers();
    void clkShowMod();

    // The readiness this device has for the room now (without publishing it).
    int Readiness();

    // ---- chat
    void clkChat();
    void SendText(int sender, const std::string& msg);
    static qx::Color ColorFromHashtable(const qx::NetProps& table, const std::string& key);
    void ClickMute(bool isOn);
    void ClearMessages();
    void SendLine(const std::string& text);

    void OnRoomPropertiesUpdate(const qx::NetProps& changed) override;
    void OnMasterClientSwitched(const qx::NetPlayer&) override;
    void OnLoadScene(const qx::NetValue& scene, bool onJoin) override;

private:
    void ShowArea(qx::GameObject* area);
    qx::NetService& Net() const;
    const qx::NetValue* RoomProp(const std::string& key) const;
    void SetStartText(const std::string& key, const std::string& suffix = {});
    void ApplyChatButtons();
    // Where this device keeps the room's map when it matches the room's hash: its own copy, or
    // the one received from the master.
    std::optional<std::string> MatchingCopy(bool& anyCopy);
    void PrepareLoad();
    qx::NetSubscription sub;
    bool subscribedInput = false;
    std::string readyPath;
};
