#include "menus/MenuCoinScr.h"

#include "platform/PlayerPrefs.h"

void MenuCoinScr::AddCoin(int n) {
    qx::PlayerPrefs::SetInt("coin", GetCoins() + n);
}

int MenuCoinScr::GetCoins() {
    return qx::PlayerPrefs::GetInt("coin", 0);
}
