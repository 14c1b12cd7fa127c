/*
 * SetSpeed is where the template value, a map parameter and an expression all arrive; it derives
 * spd, and Aim turns that into nowDelta. FixedUpdate only repeats the aiming when the rotation has
 * changed.
 */
#include "world/TravelatorScr.h"

#include <cmath>

#include "foundation/MyAnimationScr.h"
#include "foundation/MyFunc.h"
#include "logic/ParameterSlots.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(TravelatorScr) {
    r.base<TransformDeltaScr>()
        .field("speed", static_cast<float TravelatorScr::*>(&TravelatorScr::speed))
        .field("mas", &TravelatorScr::mas)
        .field("exprs", &TravelatorScr::exprs)
        .method("SetSpeed", &TravelatorScr::SetSpeed);
}

namespace {
constexpr float kDegToRad = 3.14159265f / 180.f;
} // namespace

void TravelatorScr::Awake() {
    TransformDeltaScr::Awake();
    SetSpeed(speed);
}

void TravelatorScr::Aim() {
    angle = transform()->rotationZ();
    // Speed 6 gives spd 0.1; at 90 degrees the displacement is about (0, 0.1, 0).
    nowDelta = {spd * std::cos(angle * kDegToRad), spd * std::sin(angle * kDegToRad), 0};
}

void TravelatorScr::SetSpeed(float sspd) {
    if (!std::isfinite(sspd)) return; // a broken expression leaves the belt as it was
    speed = sspd;
    // Per physics step as the belt was tuned, whatever the step length.
    spd = sspd / 60;
    Aim();
    if (MyAnimationScr* anim = mas.get()) {
        // Smaller values go with faster belts: 2 gives 0.05, 10 gives 0.03, 15 gives 0.01. A
        // negative speed falls into the first case, 0.2.
        anim->speed = speed < 2 ? 0.2f : speed < 10 ? 0.05f : speed < 15 ? 0.03f : 0.01f;
    }
}

void TravelatorScr::FixedUpdate() {
    if (transform()->rotationZ() != angle) Aim();
}

std::vector<std::string> TravelatorScr::GetParameters() {
    return {MyFunc::ToString(speed)};
}

void TravelatorScr::SetParameters(std::vector<std::string> par, int) {
    if (!par.empty()) SetSpeed(MyFunc::ToFloat(par[0]));
    // Runs after the plain number, so an expression in slot 0 wins over it.
    ReplaceConstantsWithExpressions();
}

void TravelatorScr::ReplaceConstantsWithExpressions() {
    if (auto v = ParameterSlots::Evaluate(exprs, 0, *this)) SetSpeed(static_cast<float>(*v));
}
