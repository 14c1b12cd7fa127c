#pragma once
#include <string>
#include <vector>

#include "logic/ISetter.h"
#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class ITileActivateScr;
namespace qx {
class GameObject;
}

// Switches activation targets from a map when fired: pistons, doors, lamps, relays, pushers. Its
// list is [action: 0 off, 1 on, 2 over; the targets' record ids]. Targets that take no activation
// are left alone.
class SetterActivation : public qx::Component, public ParameterHolder, public ISetter {
public:
    int action = 1;
    std::vector<std::string> param;
    std::vector<qx::Ref<qx::GameObject>> goList;

    void Awake() override;
    void DoIt() override;

    std::vector<std::string> GetParameters() override { return {std::to_string(action)}; }
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;
    void Init() override;

private:
};
