/*
 * Keeps the player's coin total in the preferences and shows it in the menu. The totals are
 * static, so they outlast the counter: OnDestroy notes the total last shown, and the next Start
 * compares it with the current one to choose between a plain text and a counting animation.
 */
#include "menus/MenuCoinScr.h"

#include <string>

#include "foundation/MyCoroutine.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/ui/Text.h"

QX_COMPONENT(MenuCoinScr) {
    r.field("coinText", &MenuCoinScr::coinText).field("twinkle", &MenuCoinScr::twinkle).field("time", &MenuCoinScr::time);
}

void MenuCoinScr::AddCoin(int n) {
    // The store is the truth: a game started before any menu has not read it yet.
    nowCoin = GetCoins() + n;
    qx::PlayerPrefs::SetInt("coin", nowCoin);
}

int MenuCoinScr::GetCoins() {
    return qx::PlayerPrefs::GetInt("coin", 0);
}

void MenuCoinScr::Start() {
    if (nowCoin == 0) {
        nowCoin = GetCoins();
        if (coinText) coinText->text = std::to_string(nowCoin);
    } else if (nowCoin != wasCoin) {
        // Going from 120 to 150 coins, the text runs from 120 to 150 over `time` seconds, as long
        // as the twinkle stays on.
        if (coinText) StartCoroutine(MyCoroutine::SlideText(coinText, wasCoin, nowCoin, time));
        if (twinkle) {
            twinkle->SetActive(true);
            StartCoroutine(MyCoroutine::SetGameObject(twinkle, time, false));
        }
    } else if (coinText) {
        coinText->text = std::to_string(nowCoin);
    }
}

void MenuCoinScr::OnDestroy() {
    wasCoin = nowCoin;
}
