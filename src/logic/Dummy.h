#pragma once
#include <string>
#include <vector>

#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class SpriteRenderer;
} // namespace qx

// A still hero figure placed in a level: body and trousers colours, a pixel skin and a facing. It is
// drawn once, when the map's objects resolve their links; a restart leaves it as it is.
class Dummy : public qx::Component, public ParameterHolder {
public:
    qx::Color primaryColor = qx::Color::white();
    qx::Color secondaryColor = qx::Color::black();
    // As configured, and once drawn the plain pixel list it decoded to.
    std::string skin;
    bool flipped = false;
    qx::Ref<qx::SpriteRenderer> headS, legsS, skinS;
    // expression slots: 0 primary, 1 secondary (0xAARRGGBB), 2 flipped

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;
    void Init() override;

private:
    void Mirror();
    void DrawSkin();

};
