#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "world/ITimerAct.h"

namespace qx {
class GameObject;
}

// Shows one object of a set at a time, the next one on every tick.
class GO_TimerAct : public qx::Component, public ITimerAct {
public:
    std::vector<qx::Ref<qx::GameObject>> goMas;
    int index = -1; // the shown object; -1 until the first tick finds it

    void Act() override;
    void Stop() override {}
};
