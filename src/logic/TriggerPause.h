#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ISetter.h"
#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
} // namespace qx

// The delay relay: fires its targets `time` seconds after each firing. With no delay it relays at
// once, and a burst of immediate re-firings in the frame of its first use switches it to a short
// delay, which ends a chain that fires itself.
class TriggerPause : public qx::Component, public ISetter, public ParameterHolder, public IRefresh {
public:
    static constexpr int ANTI_STACK_LIMIT = 100;
    static constexpr float GUARD_DELAY = 0.1f;

    float time = 0.f;
    std::vector<qx::Ref<qx::GameObject>> goList;
    std::vector<std::string> param;
    // expression slots: 0 time
    double timeOld = 0;             // game time of the first immediate firing
    int antiStack = 0;

    void DoIt() override;
    // The relay itself, also what a firing's delayed call runs.
    void DoItNow();

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;
    void Init() override;

    void Check() override {}
    // Drops the relays still pending.
    void Refresh() override { CancelInvoke(); }

private:
};
