#pragma once
#include <optional>
#include <string>

#include "online/WebRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/net/NetTypes.h"

namespace qx {
class GameObject;
class InputField;
class NetService;
class Text;
} // namespace qx

// The create-room window: a chosen map (a shared floor from the floor window, or one of the
// player's own maps) becomes a team room with its name, size, content hash, descriptor and creator;
// the map is compressed into the menu for joiners who lack it. Offline it offers to play alone.
class CreateRoomWindow : public qx::Component {
public:
    static inline qx::Ref<CreateRoomWindow> instance;
    static constexpr std::string_view ROOM_NAME = "ROOM NAME";

    std::optional<FloorFileInfo> floorFileInfo;
    std::string lastChosen;
    qx::Ref<qx::Text> nowLevelId;
    qx::Ref<qx::InputField> _roomName, _playersCount;
    qx::Ref<qx::GameObject> changeMapBtn, createLevel, choseLevel, createBtn, startBtn;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetFloorInfoAndShow(const FloorFileInfo& info);
    void SetInfo(const std::optional<FloorFileInfo>& info);
    void reclick(const std::string& name);
    void clkBack();
    void clkChangeMap();
    void clkCreateLevel();
    void clkStartLevel();
    void Clear();
    void setLevel(const std::string& s) { lastChosen = s; }
    const std::string& getLevel() const { return lastChosen; }

    // The room a chosen map makes: none (with the reason shown) when the form does not allow one.
    // Fills the name and players fields as the window does.
    std::optional<qx::NetRoomOptions> RoomOptions(std::string& roomName);

private:
    qx::NetService& Net() const;
};
