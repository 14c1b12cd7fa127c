#pragma once
#include <string>
#include <vector>

#include "logic/TwoCaseRelay.h"

// Sends each firing to its first list with a chance of `chance` percent, else to its second.
class TriggerRandom : public TwoCaseRelay {
public:
    float chance = 50.f;

    void DoIt() override;
    // [chance]: a parameter setter's restart restore keeps the odds instead of making them 0.
    std::vector<std::string> GetParameters() override;
    void ReplaceConstantsWithExpressions() override;

protected:
    void ReadConstant(const std::string& text) override { chance = ParameterSlots::ReadFloat(text); }
};
