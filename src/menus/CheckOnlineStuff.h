#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Text;
}

// The menu's online indicator: offline (with its offline button), online with the player count, or
// reconnecting (with its sign).
class CheckOnlineStuff : public qx::Component {
public:
    static constexpr int OFFLINE = 0, ONLINE = 1, CONNECTING = 2;

    qx::Ref<qx::Text> onlinePlayers;
    qx::Ref<qx::GameObject> offlineButton;
    qx::Ref<qx::GameObject> reconGo;
    int state = -1;
    std::string shown; // what the label reads

    void Start() override;
    void Set(int newState);

private:
    std::string OnlineText() const;
};
