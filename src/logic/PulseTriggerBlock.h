#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
} // namespace qx

// The clock of map logic: fires its targets every cycleTime seconds of game time, counted in physics
// steps while its object is active.
class PulseTriggerBlock : public qx::Component, public ParameterHolder, public IRefresh {
public:
    float cycleTime = 1.f;
    float time = 0.f; // since the last pulse
    std::vector<qx::Ref<qx::GameObject>> setters;
    std::vector<std::string> param_setters;
    int showType = 0;
    // expression slots: 0 cycleTime

    void Awake() override;
    void FixedUpdate() override;

    // [cycleTime]: a parameter setter's restart restore gives the period back instead of 0.
    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;
    void Init() override;

    void Check() override {}
    void Refresh() override;
    // One pulse.
    void Cycle();

private:
};
