#pragma once
#include <string>
#include <vector>

#include "logic/ISetter.h"
#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"

// Grants or takes away one of the hero's abilities and shows or hides its on-screen control.
class AbilityController : public qx::Component, public ParameterHolder, public ISetter {
public:
    static constexpr int MAX_ABILITY = 5;

    int abilityId = 0; // left, right, jump, dash, hook, zoom out
    bool removeAbility = false;
    bool hideButton = true;
    // expression slots: 0 abilityId, 1 removeAbility, 2 hideButton

    void Awake() override;
    void DoIt() override;

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;

private:
};
