/*
 * Sets the label, the offline button and the reconnect sign from the one state number given to
 * Set. The player count is read when the label is written, so it stays as it was until the next
 * call.
 */
#include "menus/CheckOnlineStuff.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/net/NetModule.h"
#include "platform/ui/Text.h"

QX_COMPONENT(CheckOnlineStuff) {
    r.field("onlinePlayers", &CheckOnlineStuff::onlinePlayers)
        .field("offlineButton", &CheckOnlineStuff::offlineButton)
        .field("reconGo", &CheckOnlineStuff::reconGo)
        .method("Set", &CheckOnlineStuff::Set);
}

void CheckOnlineStuff::Start() {
    // Until the keeper's first check the count stands alone.
    if (state < 0 && onlinePlayers) onlinePlayers->text = OnlineText();
}

std::string CheckOnlineStuff::OnlineText() const {
    qx::NetCounts n = qx::NetModule::Of(*gameObject()->engine()).Counts();
    // Players in rooms and on the master are added up: 7 and 3 read "Online 10".
    return "Online " + std::to_string(n.playersInRooms + n.playersOnMaster);
}

void CheckOnlineStuff::Set(int newState) {
    state = newState;
    if (state == ONLINE) {
        shown = OnlineText();
    } else {
        shown = state == CONNECTING ? "Reconnect" : "Offline";
    }
    if (onlinePlayers) onlinePlayers->text = shown;
    if (offlineButton) offlineButton->SetActive(state == OFFLINE);
    if (reconGo) reconGo->SetActive(state == CONNECTING);
}
