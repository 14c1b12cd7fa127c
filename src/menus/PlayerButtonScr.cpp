/*
 * Runs one player's row in a room: name, master sign, map state, kick and moderator controls, and
 * a fading chat bubble. setInfo stores the actor number that the map check, the clicks and the
 * kicks rely on, so it has to run before them. The kick and mute handlers only pass the request
 * on, the ordinary kick to MenuPVScr and the moderator's actions to RoomModPanel.
 */
#include "menus/PlayerButtonScr.h"

#include "foundation/MyConst.h"
#include "foundation/MyCoroutine.h"
#include "foundation/MyFunc.h"
#include "menus/MenuPVScr.h"
#include "menus/ModeratorCommandSystem.h"
#include "menus/RoomModPanel.h"
#include "multiplayer/RoomProps.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

QX_COMPONENT(PlayerButtonScr) {
    r.field("_text", &PlayerButtonScr::_text)
        .field("playerColor", &PlayerButtonScr::playerColor)
        .field("sign", &PlayerButtonScr::sign)
        .field("download", &PlayerButtonScr::download)
        .field("update", &PlayerButtonScr::update)
        .field("kickButton", &PlayerButtonScr::kickButton)
        .field("modGo", &PlayerButtonScr::modGo)
        .field("msgText", &PlayerButtonScr::msgText)
        .field("msgImage", &PlayerButtonScr::msgImage)
        .method("click", &PlayerButtonScr::click)
        .method("kick", &PlayerButtonScr::kick)
        .method("modKick", &PlayerButtonScr::modKick)
        .method("modMute", &PlayerButtonScr::modMute)
        .method("StartDisapear", &PlayerButtonScr::StartDisapear);
}

qx::NetService& PlayerButtonScr::Net() const {
    return qx::NetModule::Of(*gameObject()->engine());
}

void PlayerButtonScr::setInfo(int player) {
    qx::NetService& net = Net();
    _player = player;
    // Both can hold at once: a local player who is also the master gets the tint, the sign and the
    // first place.
    if (player == net.LocalPlayer().actor) setMyPlayer();
    if (player == net.MasterActor()) setMasterPlayer();
    if (!_text) return;
    const qx::NetPlayer* p = net.FindPlayer(player);
    std::string name = p ? p->nickName : std::string();
    // A player who is not found or has no name is shown by number, as is everyone while nicknames
    // are blocked: actor 4 becomes Player_4.
    if (MyConst::blockNickNames || name.empty()) name = "Player_" + std::to_string(player);
    _text->text = name;
}

void PlayerButtonScr::setMyPlayer() {
    if (_text) _text->color = playerColor;
}

void PlayerButtonScr::setMasterPlayer() {
    if (sign) sign->SetActive(true);
    transform()->SetSiblingIndex(0);
}

// A missing player or property counts as a missing map. The argument is ignored.
bool PlayerButtonScr::isHaveMap(bool) {
    int got = RoomProps::MAP_MISSING;
    if (const qx::NetPlayer* p = Net().FindPlayer(_player))
        if (auto it = p->props.find(RoomProps::GOT_MAP); it != p->props.end()) got = it->second.asInt();
    if (download) download->SetActive(got == RoomProps::MAP_MISSING);
    if (update) update->SetActive(got == RoomProps::MAP_DIFFERS);
    return got == RoomProps::MAP_READY;
}

void PlayerButtonScr::check() {
    // isHaveMap sets both marks, then downloading has the last word on the download one.
    downloading(!isHaveMap());
}

void PlayerButtonScr::downloading(bool on) {
    if (download) download->SetActive(on);
}

void PlayerButtonScr::click() {
    qx::NetService& net = Net();
    // A player's own row does not react. The two checks below are independent, so a master who is
    // also a moderator toggles both controls.
    if (_player == net.LocalPlayer().actor) return;
    if (net.IsMasterClient() && kickButton) kickButton->SetActive(!kickButton->activeSelf());
    if (ModeratorCommandSystem::IsModerator() && modGo) modGo->SetActive(!modGo->activeSelf());
}

void PlayerButtonScr::modKick() { RoomModPanel::KickPlayer(_player); }
void PlayerButtonScr::modMute() { RoomModPanel::MutePlayer(_player); }

void PlayerButtonScr::kick() {
    if (MenuPVScr* pv = MenuPVScr::Local(*gameObject()->engine())) pv->callKickPlayer(_player);
}

void PlayerButtonScr::ShowChatMessage(const std::string& text) {
    // A new message restarts the bubble: a fade still running would go on changing the alpha, and
    // a pending StartDisapear would cut the new text short.
    StopAllCoroutines();
    CancelInvoke("StartDisapear");
    const qx::Color bubble = MyFunc::setColor("B4E0DD");
    if (msgImage) {
        msgImage->gameObject()->SetActive(true);
        // Assigning the whole colour also replaces the alpha an earlier fade left behind.
        msgImage->color = bubble;
    }
    if (msgText) {
        msgText->color = bubble;
        msgText->text = text;
    }
    Invoke("StartDisapear", BUBBLE_SECONDS);
}

// Text and image fade in separate coroutines at the same rate, so either can be absent.
void PlayerButtonScr::StartDisapear() {
    if (msgText) StartCoroutine(MyCoroutine::ChangeAlpha(msgText, 0.f, FADE_PER_STEP));
    if (msgImage) StartCoroutine(MyCoroutine::ChangeAlpha(msgImage, 0.f, FADE_PER_STEP));
}
