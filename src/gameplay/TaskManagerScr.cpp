/*
 * Judges the three tasks of a challenge level and shows their state. Awake publishes the instance
 * and writes the time goal, Start fills coinList if it is still empty and shows zero taken, and
 * Refresh recounts the coins and switches the coin and death marks. Results are not cached: each
 * check reads the coins or GameScr afresh.
 */
#include "gameplay/TaskManagerScr.h"

#include <cmath>

#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/ui/Text.h"
#include "world/CoinScr.h"

QX_COMPONENT(TaskManagerScr) {
    r.field("winTime", &TaskManagerScr::winTime)
        .field("coinCount", &TaskManagerScr::coinCount)
        .field("additionalTask", &TaskManagerScr::additionalTask)
        .field("coinComplite", &TaskManagerScr::coinComplite)
        .field("deathComplite", &TaskManagerScr::deathComplite)
        .method("Refresh", &TaskManagerScr::Refresh);
}

void TaskManagerScr::Awake() {
    instance = this;
    if (additionalTask) additionalTask->text = std::string("FASTER THAN ").append(MyFunc::Time(winTime));
}

void TaskManagerScr::Start() {
    // A level whose registry did not list its coins counts every coin in the scene.
    if (coinList.empty())
        for (CoinScr* c : gameObject()->engine()->FindObjectsOfType<CoinScr>(true))
            coinList.emplace_back(c);
    SetCoins();
}

void TaskManagerScr::OnDestroy() {
    // Cleared only while it still points here, so a newer manager that has already taken the slot
    // keeps it.
    if (instance.get() == this) instance.reset();
}

void TaskManagerScr::SetCoins() {
    SetCoins(0);
}

void TaskManagerScr::SetCoins(int taken) {
    if (coinCount)
        coinCount->text = std::to_string(taken).append("/").append(std::to_string(coinList.size()));
}

int TaskManagerScr::GetCoins() const {
    int taken = 0;
    for (const auto& c : coinList)
        if (c && c->IsWaste()) ++taken;
    return taken;
}

void TaskManagerScr::Refresh() {
    SetCoins(GetCoins());
    if (coinComplite) coinComplite->SetActive(IsWinCoin());
    if (deathComplite) deathComplite->SetActive(IsWinDeath());
}

bool TaskManagerScr::IsWinCoin() const {
    // A level without coins passes, since 0 equals 0.
    return GetCoins() == static_cast<int>(coinList.size());
}

bool TaskManagerScr::IsWinDeath() const {
    // Without a GameScr no death is known, and the task counts as met.
    return !(GameScr::instance && GameScr::instance->haveDied);
}

bool TaskManagerScr::IsWinTime() const {
    GameScr* gs = GameScr::instance.get();
    // Must come before the cast below, because converting infinity to int is undefined.
    if (!gs || std::isinf(gs->timeForWin)) return true;
    // Fractions are dropped in the player's favour: with winTime 200, a time of 200.9 passes and
    // 201.0 does not.
    return winTime >= static_cast<int>(std::trunc(gs->timeForWin));
}
