#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/net/NetTypes.h"

namespace qx {
class GameObject;
class Text;
} // namespace qx

// One room of the room list: "name(map) - players/max"; it hides for good when the web service says
// the room's creator is not a confirmed account, joins on a click, and shows moderators their button.
class RoomButtonScr : public qx::Component {
public:
    static constexpr float REFRESH_SECONDS = 3.f;

    qx::NetRoomInfo _roomInfo;
    qx::Ref<qx::Text> _text;
    qx::Ref<qx::GameObject> modBtn;
    bool isHide = false;
    float timer = REFRESH_SECONDS;

    void OnEnable() override;
    void Update() override;

    void SetRoomInfo(const qx::NetRoomInfo& room);
    void RefreshInfo();
    void CheckConfirmed();
    void OnClick();
    void ClickModBtn();

    // The label of a room: name, "(", its "map", ") - ", players, "/", maximum.
    static std::string Label(const qx::NetRoomInfo& room);
};
