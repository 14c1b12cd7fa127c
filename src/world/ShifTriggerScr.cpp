#include "world/ShifTriggerScr.h"

#include "foundation/MyFunc.h"
#include "logic/ParameterSlots.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "world/ShiftTileScr.h"
#include "world/SynchSRandBC.h"

#include <cmath>

QX_COMPONENT(ShifTriggerScr) {
    r.field("direction", &ShifTriggerScr::direction)
        .field("speedM", &ShifTriggerScr::speedM)
        .field("disColor", &ShifTriggerScr::disColor)
        .method("RegSTS", &ShifTriggerScr::RegSTS);
}

namespace {
// Not normalised: diagonal pushes are stronger.
constexpr qx::Vector2 kDirections[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
} // namespace

void ShifTriggerScr::Awake() {
    RegSTS();
}

void ShifTriggerScr::RegSTS() {
    qx::Transform* parent = transform()->parent();
    sts = parent ? parent->gameObject()->GetComponent<ShiftTileScr>() : nullptr;
}

void ShifTriggerScr::SetSize(float w, float h) {
    if (auto* s = GetComponent<SynchSRandBC>()) s->setSize(w, h, false);
}

void ShifTriggerScr::SetAngle(float code) {
    for (int i = 0; i < 8; ++i) {
        if (code != static_cast<float>(i)) continue;
        direction = kDirections[i];
        if (qx::Transform* arrow = transform()->GetChild(0))
            arrow->SetLocalEulerAngles({0, 0, std::atan2(direction.y, direction.x) * qx::Mathf::Rad2Deg});
        return;
    }
}

float ShifTriggerScr::GetAngle() const {
    for (int i = 0; i < 8; ++i)
        if (direction == kDirections[i]) return static_cast<float>(i);
    return 1;
}

std::vector<std::string> ShifTriggerScr::GetParameters() {
    return {MyFunc::ToString(GetAngle()), MyFunc::ToString(speedM)};
}

void ShifTriggerScr::SetParameters(std::vector<std::string> par, int /*objType*/) {
    if (par.size() > 0) SetAngle(MyFunc::ToFloat(par[0]));
    if (par.size() > 1) speedM = MyFunc::ToFloat(par[1]);
    ReplaceConstantsWithExpressions();
}

void ShifTriggerScr::ReplaceConstantsWithExpressions() {
    if (auto v = ParameterSlots::Evaluate(exprs, 0, *this)) SetAngle(static_cast<float>(std::floor(*v)));
    if (auto v = ParameterSlots::Evaluate(exprs, 1, *this)) speedM = static_cast<float>(*v);
}
