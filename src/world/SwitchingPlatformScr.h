#pragma once
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class BoxCollider2D;
class SpriteRenderer;
} // namespace qx

// A platform on a fixed cycle: solid for its shown time, then passable and dimmed for the rest of
// the cycle. Its phase lets neighbours run out of step and form a moving path.
class SwitchingPlatformScr : public qx::Component, public IRefresh, public ParameterHolder {
public:
    float timer = 0;
    float showTime = 0;
    float allTime = 0;
    bool isOn = true;
    qx::Ref<qx::BoxCollider2D> bc;
    qx::Ref<qx::SpriteRenderer> sr;
    qx::Color clr = qx::Color::white();
    float startTimer = 0;
    bool startIsOn = true;

    void Awake() override;
    void FixedUpdate() override;

    void setPlatform(bool isOn_f);
    void setAS(float timer_f);
    void switchState();
    void copyColor();
    qx::Color DimColor() const;

    void Check() override {}
    void Refresh() override;

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;

private:
    void Align();
    void Take();
};
