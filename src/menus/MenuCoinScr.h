#pragma once

// The player's lifetime coin total, kept in the preference "coin".
class MenuCoinScr {
public:
    MenuCoinScr() = delete;
    static void AddCoin(int n);
    static int GetCoins();
};
