/*
 * Keeps one row for each listed player. Awake finds the list and its content by their place under
 * the host marker, addPlayerToList clones the template there and remembers the row in pbList, and
 * removePlayer finds that row again by its player. A kick goes from the row straight to the
 * player, and the row stays until removePlayer is called.
 */
#include "gameplay/GameNetUIScr.h"

#include <algorithm>

#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/ui/Text.h"

QX_COMPONENT(GameNetUIScr) {
    r.field("goIsHost", &GameNetUIScr::goIsHost)
        .field("pPlayerInGameBtn", &GameNetUIScr::pPlayerInGameBtn)
        .method("clkHost", &GameNetUIScr::clkHost);
}

QX_COMPONENT(PlayerButtonInGameScr) {
    r.field("kickBtn", &PlayerButtonInGameScr::kickBtn)
        .method("click", &PlayerButtonInGameScr::click)
        .method("clkKick", &PlayerButtonInGameScr::clkKick);
}

void GameNetUIScr::Awake() {
    instance = this;
    if (!goIsHost) return;
    if (qx::Transform* list = goIsHost->transform()->Find("playerList")) {
        goPlayerList = list->gameObject();
        // Rows go into the first child of the list's first child. If either level is missing, the
        // content stays empty and addPlayerToList does nothing.
        if (list->childCount() > 0 && list->GetChild(0)->childCount() > 0)
            goPlayerListContent = list->GetChild(0)->GetChild(0)->gameObject();
    }
}

void GameNetUIScr::clkHost() {
    if (goPlayerList) goPlayerList->SetActive(!goPlayerList->activeSelf());
}

void GameNetUIScr::addPlayerToList(PlayerGOscr* player) {
    if (!player || !pPlayerInGameBtn || !goPlayerListContent) return;
    qx::GameObject* row =
        gameObject()->engine()->Instantiate(pPlayerInGameBtn.get(), goPlayerListContent->transform());
    // The copy is switched on here because the template itself is kept inactive.
    row->SetActive(true);
    auto* button = row->GetComponent<PlayerButtonInGameScr>();
    if (!button) button = row->AddComponent<PlayerButtonInGameScr>();
    button->setInfo(player);
    pbList.emplace_back(button);
}

void GameNetUIScr::removePlayer(PlayerGOscr* player) {
    auto it = std::find_if(pbList.begin(), pbList.end(), [&](const qx::Ref<PlayerButtonInGameScr>& b) {
        return b && b->player.get() == player;
    });
    // A player that has no row is ignored, so removing the same one twice does no harm.
    if (it == pbList.end()) return;
    gameObject()->engine()->Destroy((*it)->gameObject());
    pbList.erase(it);
}

void PlayerButtonInGameScr::setInfo(PlayerGOscr* who) {
    player = who;
    // The player is stored before this exit, so a row without a label can still be found by
    // removePlayer and still kicks.
    if (transform()->childCount() == 0 || !who) return;
    if (auto* label = transform()->GetChild(0)->gameObject()->GetComponent<qx::Text>())
        label->text = who->nickName;
}

void PlayerButtonInGameScr::click() {
    if (kickBtn) kickBtn->SetActive(!kickBtn->activeSelf());
}

void PlayerButtonInGameScr::clkKick() {
    if (player) player->kickMe();
}
