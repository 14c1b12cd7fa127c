#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ISetter.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class SetObjScr;

// Halts its targets when fired: path movers and rotators stop, a pause block forgets its pending
// relay, a sound block goes quiet. A respawn gives movers and rotators their start speeds back.
class SetterStop : public qx::Component, public IParameters, public ISetter, public IRefresh {
public:
    std::vector<std::string> par;
    std::vector<qx::Ref<SetObjScr>> gameObjects;

    void Awake() override;
    void DoIt() override;

    std::vector<std::string> GetParameters() override { return {}; }
    void SetParameters(std::vector<std::string> parameters, int objType) override;
    void SetExpressions(const std::vector<std::string>&) override {}
    void ReplaceConstantsWithExpressions() override {}
    // Adds the named targets to those it has.
    void Init() override;

    void Check() override;
    void Refresh() override;
};
