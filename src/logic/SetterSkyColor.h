#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ISetter.h"
#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Camera;
} // namespace qx

// Sets the sky, the play camera's background colour, when fired. A respawn puts the level's own sky
// back.
class SetterSkyColor : public qx::Component, public ParameterHolder, public ISetter, public IRefresh {
public:
    qx::Color newColor{0.5f, 0.5f, 0.5f, 1.f};
    qx::Ref<qx::Camera> cam; // the scene's main camera, taken at creation
    // expression slots: 0 colour number 0xAARRGGBB

    void Awake() override;
    void DoIt() override;

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override { Evaluate(); }

    void Check() override;
    void Refresh() override;

private:
    qx::Color startColor;
    bool haveStart = false;
    bool changed = false;

    bool Evaluate();
};
