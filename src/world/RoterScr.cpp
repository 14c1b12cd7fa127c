#include "world/RoterScr.h"

#include "foundation/MyFunc.h"
#include "logic/ParameterSlots.h"
#include "platform/Registry.h"
#include "world/RotationMovingScr.h"

QX_COMPONENT(RoterScr) {
    r.field("onClock", &RoterScr::onClock).field("exprs", &RoterScr::exprs).field("rms", &RoterScr::rms);
}

std::vector<std::string> RoterScr::GetParameters() {
    return {MyFunc::ToString(onClock)};
}

void RoterScr::SetParameters(std::vector<std::string> par, int) {
    if (!par.empty()) onClock = MyFunc::ToBool(par[0]);
    ReplaceConstantsWithExpressions();
    ApplySense();
}

void RoterScr::ReplaceConstantsWithExpressions() {
    if (auto v = ParameterSlots::Evaluate(exprs, 0, *this)) onClock = *v != 0;
}

void RoterScr::ApplySense() {
    RotationMovingScr* rotator = rms.get();
    if (!rotator) return;
    // Set from the template's speed each time rather than flipped, so a rotor configured by a
    // record and then started turns the way its setting says.
    if (!haveBase) {
        baseSpeed = rotator->startSpd;
        haveBase = true;
    }
    rotator->SetSSpeed(onClock ? -baseSpeed : baseSpeed);
}
