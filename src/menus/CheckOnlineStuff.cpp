#include "menus/CheckOnlineStuff.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/net/NetModule.h"
#include "platform/ui/Text.h"

QX_COMPONENT(CheckOnlineStuff) {
    r.field("label", &CheckOnlineStuff::label)
        .field("offlineButton", &CheckOnlineStuff::offlineButton)
        .field("reconnectSign", &CheckOnlineStuff::reconnectSign)
        .method("Set", &CheckOnlineStuff::Set);
}

void CheckOnlineStuff::Start() {
    // Until the keeper's first check the count stands alone.
    if (state < 0 && label) label->text = OnlineText();
}

std::string CheckOnlineStuff::OnlineText() const {
    qx::NetCounts n = qx::NetModule::Of(*gameObject()->engine()).Counts();
    return "Online " + std::to_string(n.playersInRooms + n.playersOnMaster);
}

void CheckOnlineStuff::Set(int newState) {
    state = newState;
    if (state == ONLINE) {
        shown = OnlineText();
    } else {
        shown = state == CONNECTING ? "Reconnect" : "Offline";
    }
    if (label) label->text = shown;
    if (offlineButton) offlineButton->SetActive(state == OFFLINE);
    if (reconnectSign) reconnectSign->SetActive(state == CONNECTING);
}
