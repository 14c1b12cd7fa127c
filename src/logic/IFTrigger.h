#pragma once
#include <string>
#include <vector>

#include "logic/ISetter.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
} // namespace qx

// Passes a firing on when its condition holds at that moment (an empty condition always holds).
class IFTrigger : public qx::Component, public IParameters, public ISetter {
public:
    std::string expr;
    std::vector<qx::Ref<qx::GameObject>> gameObjects;
    std::vector<std::string> par;

    void DoIt() override;
    // Whether the condition holds now; a condition the evaluator cannot read never holds.
    bool Holds();

    std::vector<std::string> GetParameters() override { return {expr}; }
    void SetParameters(std::vector<std::string> par_f, int objType) override;
    void SetExpressions(const std::vector<std::string>&) override {}
    void ReplaceConstantsWithExpressions() override {}
    void Init() override;

private:
    bool reported = false;
};
