#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ISetter.h"
#include "logic/InequalitySign.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
} // namespace qx

// Compares two values, constants or read from value sources, and fires its targets and its event
// when the comparison holds. Set up by its template.
class TriggerIF : public qx::Component, public ISetter, public IParameters, public IRefresh {
public:
    InequalitySign sign = InequalitySign::Equal;
    float arg_1 = 0;
    float arg_2 = 0;
    qx::Ref<qx::GameObject> arg1; // source of the left value
    qx::Ref<qx::GameObject> arg2;
    std::vector<qx::Ref<qx::GameObject>> goList;
    qx::SceneEvent<> conditionEvent;

    void Awake() override;

    void DoIt() override;
    void DoItNow();
    // The comparison of the values as they are now (sources read first).
    bool Holds();

    std::vector<std::string> GetParameters() override { return {"0"}; }
    void SetParameters(std::vector<std::string>, int) override {}
    void SetExpressions(const std::vector<std::string>&) override {}
    void ReplaceConstantsWithExpressions() override {}
    void Init() override {}
    void Check() override {}
    void Refresh() override {}
};
