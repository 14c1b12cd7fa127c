#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
}

// A map object with one on/off setting that shows or hides its light part.
class SuperTileEditor : public qx::Component, public ParameterHolder, public IRefresh {
public:
    qx::Ref<qx::GameObject> tileLight;
    bool isOn = false;
    // expression slots: 0 on

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;
    // Evaluates again once the whole map exists; the light follows at the next respawn or setting.
    void Init() override { ReplaceConstantsWithExpressions(); }

    void Check() override {}
    void Refresh() override { Show(); }

private:
    void Show();
};
