/*
 * Keeps a two-sided switch whose state lives in its rotation, and shows it only when the selection
 * gives it something to switch. ToggleMode turns the button before it refreshes DownParamsScr, so
 * that code asking IsObjectSide during the refresh gets the new side.
 */
#include "editor/ParamSwitcher.h"

#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/DownParamsScr.h"
#include "editor/ParameterSetter.h"
#include "mapdata/TypeCode.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

#include <cmath>

QX_COMPONENT(ParamSwitcher) {
    r.method("ToggleMode", &ParamSwitcher::ToggleMode);
}

void ParamSwitcher::OnAwake() {
    btnTransform = transform();
    ShowForSelection();
}

void ParamSwitcher::ShowForSelection() {
    const ConstructionUIScr* ui = ConstructionUIScr::instance.get();
    const ConstructorObjScr* sel = ConstructionUIScr::selCos.get();
    const auto* setter = sel ? sel->ParamAs<ParameterSetter>() : nullptr;
    const bool shown = ui && ui->SelCosTypeIs(TypeCode::PARAMETER_SETTER) && setter && setter->ObjectsCount() > 0;
    if (gameObject()->activeSelf() != shown) gameObject()->SetActive(shown);
}

bool ParamSwitcher::IsObjectSide() const {
    if (!btnTransform) return false;
    // The angle is brought into one turn before the test: -180 becomes 180, and 360 becomes 0. The
    // comparison is exact, so only whole turns count as the object side.
    float z = std::fmod(btnTransform->eulerAngles().z, 360.f);
    if (z < 0) z += 360.f;
    return z == 0.f;
}

void ParamSwitcher::SetObjectSide(bool objectSide) {
    if (btnTransform) btnTransform->SetEulerAngles({0, 0, objectSide ? 0.f : 180.f});
}

void ParamSwitcher::ToggleMode() {
    SetObjectSide(!IsObjectSide());
    if (DownParamsScr* host = DownParamsScr::instance.get()) host->Refresh();
}
