#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ISetter.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

// Re-configures other configurable blocks in play: hands them its list as if their record had held
// it, and lets them resolve their targets again. A restart gives them their level-start values.
class SetterParam : public qx::Component, public IParameters, public ISetter, public IRefresh {
public:
    std::vector<std::string> newParam;    // handed to every target; never holds the separator
    std::vector<std::string> param_shelf; // the target ids
    std::vector<qx::Ref<qx::GameObject>> goList;

    void Awake() override;
    void DoIt() override;

    std::vector<std::string> GetParameters() override { return {"0"}; }
    void SetParameters(std::vector<std::string> par, int objType) override;
    void SetExpressions(const std::vector<std::string>&) override {}
    void ReplaceConstantsWithExpressions() override {}
    void Init() override;

    void Check() override;
    void Refresh() override;
};
