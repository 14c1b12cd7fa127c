#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class ITimerAct;
namespace qx {
class GameObject;
}

// A clock that ticks the timer actions of a set of objects every `timer` seconds.
class TimerAct : public qx::Component {
public:
    float timer = 1;
    std::vector<qx::Ref<qx::GameObject>> goMas;
    // Gathered at creation, each held by its component so one that went away is skipped.
    std::vector<qx::Ref<qx::Component>> t_acts;

    void Awake() override;
    void DoIt();
    void StopAll(bool isStop);
};
