/*
 * Lets map settings, expressions and setter firings drive the GunScr on the same object. The
 * settings live on the gun, not here, so reads start from its present values and writes go through
 * Apply, which limits them.
 */
#include "logic/GunControl.h"

#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "world/GunScr.h"

#include <algorithm>
#include <cmath>

QX_COMPONENT(GunControl) {
    r.method("DoIt", &GunControl::DoIt);
}


// The gun is looked up on first use and then kept, so callers need no earlier setup step; the
// result may be null.
GunScr* GunControl::Gun() {
    if (!gun) gun = GetComponent<GunScr>();
    return gun.get();
}

void GunControl::DoIt() {
    GunScr* g = Gun();
    if (g && gameObject()->activeInHierarchy()) g->Shoot();
}

std::vector<std::string> GunControl::GetParameters() {
    const GunScr* g = Gun();
    if (!g) return {};
    return {MyFunc::ToString(g->OnAwake), MyFunc::ToString(g->fireRate), MyFunc::ToString(g->speed)};
}

void GunControl::Apply(bool byItself, float period, float speed) {
    GunScr* g = Gun();
    if (!g) return;
    // An infinite value is no setting: the gun keeps what it had.
    if (std::isfinite(period)) g->fireRate = std::clamp(period, MIN_PERIOD, MAX_PERIOD);
    if (std::isfinite(speed)) g->speed = std::clamp(speed, -MAX_SPEED, MAX_SPEED);
    g->SetFiresByItself(byItself);
}

void GunControl::SetParameters(std::vector<std::string> par, int) {
    GunScr* g = Gun();
    if (!g) return;
    // Starting from the gun's own values means a short record changes only the entries it has.
    bool byItself = g->OnAwake;
    float period = g->fireRate, speed = g->speed;
    if (auto v = ParameterSlots::PopFront(par)) byItself = MyFunc::ToBool(ParameterSlots::Trim(*v));
    if (auto v = ParameterSlots::PopFront(par)) period = ParameterSlots::ReadFloat(*v);
    if (auto v = ParameterSlots::PopFront(par)) speed = ParameterSlots::ReadFloat(*v);
    Apply(byItself, period, speed);
    // Evaluated after the constants are applied, so an expression wins over the constant in its
    // slot.
    ReplaceConstantsWithExpressions();
}

void GunControl::ReplaceConstantsWithExpressions() {
    GunScr* g = Gun();
    if (!g || exprs.empty()) return;
    bool byItself = g->OnAwake;
    float period = g->fireRate, speed = g->speed;
    ParameterSlots::SlotBool(exprs, 0, *this, reported, byItself);
    ParameterSlots::SlotFloat(exprs, 1, *this, reported, period);
    ParameterSlots::SlotFloat(exprs, 2, *this, reported, speed);
    Apply(byItself, period, speed);
}
