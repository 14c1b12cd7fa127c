#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ISetter.h"
#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"

// Sets the engine's time scale when fired, slowing or speeding up the whole game. A respawn puts the
// scale back as it was at the level's start.
class TimeWarp : public qx::Component, public ParameterHolder, public ISetter, public IRefresh {
public:
    // A stopped game could never fire the block that starts it again.
    static constexpr float MIN_FACTOR = 0.001f;
    // Far above it a frame's scaled time swamps the game clock, which then never counts on.
    static constexpr float MAX_FACTOR = 100.f;

    float warpFactor = 1.f;
    // expression slots: 0 factor

    void Awake() override;
    void DoIt() override;

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override { Evaluate(); }

    void Check() override;
    void Refresh() override;

private:
    float startScale = 1.f;
    bool changed = false;

    bool Evaluate();
};
