#pragma once
#include <string>
#include <vector>

#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class RotationMovingScr;

// The configurable part of a rotor the hook can grab: its sense. The hook swings the hero the way
// `onClock` says, and the rotator turns the same way.
class RoterScr : public qx::Component, public ParameterHolder {
public:
    bool onClock = true;
    qx::Ref<RotationMovingScr> rms;

    void Start() override { ApplySense(); }

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;

private:
    // The rotator's speed as the template gives it, taken once: clockwise is its negation.
    float baseSpeed = 0;
    bool haveBase = false;
    void ApplySense();
};
