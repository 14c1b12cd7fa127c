#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
class Text;
} // namespace qx

// The win panel: the level's name and finishing time, and for a challenge level its counters and
// goals. The finishing time is stored under "time" + mode + the level controller's name.
class WinScreenScr : public qx::Component {
public:
    qx::Ref<qx::Text> level, time, death, coins;
    qx::Ref<qx::GameObject> nextLevel;
    qx::Ref<qx::GameObject> coinLine, deathLine, timeLine;
    int timeInSec = 0;

    static constexpr float COUNTERS_DELAY = 1.8f;
    static constexpr float COUNT_TIME = 1.f;
    static constexpr float MEGA_WIN_DELAY = 4.f;

    void OnEnable() override;
    void setFirst(const std::string& name);
    void SetButtonWhite() {}
    void RunCounters();
    void SlideFinishTime();
    void MegaWin();

    // The preference key of the finishing time.
    static std::string TimeKey();

private:
    // Seconds since the level started; stored as the last finishing time.
    float StoreTime();
    void SetTime();
    bool shown = false;
};
