#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class CoinScr;
namespace qx {
class GameObject;
class Text;
} // namespace qx

// The tasks of a challenge level: every coin, no death, a finish within winTime seconds.
class TaskManagerScr : public qx::Component {
public:
    static inline qx::Ref<TaskManagerScr> instance;

    int winTime = 200;
    std::vector<qx::Ref<CoinScr>> coinList;
    qx::Ref<qx::Text> coinCount, additionalTask;
    qx::Ref<qx::GameObject> coinComplite, deathComplite;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetCoins();
    void SetCoins(int taken);
    int GetCoins() const;
    void Refresh();
    bool IsWinCoin() const;
    bool IsWinDeath() const;
    bool IsWinTime() const;
};
