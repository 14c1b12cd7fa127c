#pragma once
#include <string>
#include <vector>

#include "logic/IGetter.h"
#include "logic/ISetter.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class TriggerBlock;

// Reports the occupancy of a trigger block (bodies plus the hero) as text. Set up by its template.
class GetterCount : public qx::Component, public ISetter, public IParameters, public IGetter {
public:
    qx::Ref<TriggerBlock> target;

    void Awake() override;

    std::string GetInfo() override;
    void DoIt() override {}
    std::vector<std::string> GetParameters() override { return {GetInfo()}; }
    void SetParameters(std::vector<std::string>, int) override {}
    void SetExpressions(const std::vector<std::string>&) override {}
    void ReplaceConstantsWithExpressions() override {}
    void Init() override {}
};
