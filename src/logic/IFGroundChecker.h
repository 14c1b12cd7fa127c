#pragma once
#include <string>
#include <vector>

#include "logic/ISetter.h"
#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
} // namespace qx

// Passes a firing on when the local hero's contact with the ground matches isOn.
class IFGroundChecker : public qx::Component, public ParameterHolder, public ISetter {
public:
    bool isOn = true;
    std::vector<qx::Ref<qx::GameObject>> gameObjects;
    std::vector<std::string> par;
    // expression slots: 0 isOn

    void DoIt() override;

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par_f, int objType) override;
    void ReplaceConstantsWithExpressions() override;
    void Init() override;

private:
};
