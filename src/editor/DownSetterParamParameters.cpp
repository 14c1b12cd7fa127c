/*
 * Copies the values of a picked block into the selected value copier. PickCOS only records the
 * block in `target`; ReadParams does the copying and notes the block in `oldTarget`, and equal
 * refs mean there is nothing left to copy. OnEnable sets both refs from the copier's first object
 * before it reads, which keeps values edited since the copy.
 */
#include "editor/DownSetterParamParameters.h"

#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/ParamSwitcher.h"
#include "editor/ParameterSetter.h"
#include "platform/Registry.h"
#include "platform/ui/Graphic.h"

QX_COMPONENT(DownSetterParamParameters) {
    r.base<DownParamsParent>()
        .field("addBImg", &DownSetterParamParameters::addBImg)
        .method("SetMode", &DownSetterParamParameters::SetMode)
        .method("ClickAddButton", &DownSetterParamParameters::ClickAddButton)
        .method("ClickRemoveButton", &DownSetterParamParameters::ClickRemoveButton)
        .method("ResetAddMode", &DownSetterParamParameters::ResetAddMode)
        .method("Click", &DownSetterParamParameters::Click);
}

void DownSetterParamParameters::Awake() {
    instance = this;
}

void DownSetterParamParameters::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

ConstructorObjScr* DownSetterParamParameters::FirstTarget() {
    ConstructorObjScr* sel = Selected();
    const auto* copier = sel ? sel->ParamAs<ParameterSetter>() : nullptr;
    return copier && copier->ObjectsCount() > 0 ? copier->objects.front().get() : nullptr;
}

void DownSetterParamParameters::OnEnable() {
    instance = this;
    // The copier keeps the values it has: its own target counts as copied already.
    if (ConstructorObjScr* first = FirstTarget()) target = oldTarget = first;
    PaintAdd(addBImg.get(), false);
    ReadParams();
    ReadExpressions();
    ConstructionScr::ResetCurrentSelect();
}

void DownSetterParamParameters::OnDisable() {
    ConstructionScr::ResetCurrentSelect();
    // DownParamsScr::Refresh hides this panel while the target's own panel is shown, and resetting
    // the side at that moment would undo the switch. In these three modes the side is therefore
    // kept; in the others it returns to the copier.
    const ConstructorMode m = ConstructionScr::mode;
    if (m != ConstructorMode::Parameter && m != ConstructorMode::Trigger && m != ConstructorMode::Catalog)
        if (ParamSwitcher* side = ParamSwitcher::Instance.get()) side->SetObjectSide(false);
}

// With target A and oldTarget null the list is copied and oldTarget becomes A, so a second call
// returns early; picking B then copies again. The copy replaces the copier's whole list, edits
// included, and later changes to the block's own list do not reach it.
void DownSetterParamParameters::ReadParams() {
    ConstructorObjScr* sel = Selected();
    if (!sel || !sel->parameters || !target || !target->parameters || target.get() == oldTarget.get()) return;
    oldTarget = target;
    sel->parameters->param = target->parameters->param;
}

// Writes to the copier's own values; the target block keeps its own.
void DownSetterParamParameters::ChangeParam(int id, const std::string& value) {
    if (ConstructorObjScr* sel = Selected()) sel->SetParameter(id, value);
}

void DownSetterParamParameters::SetMode(int) {
    ConstructionScr::ResetCurrentSelect();
    if (ConstructionUIScr* ui = ConstructionUIScr::instance.get()) ui->setMode(ConstructorMode::Catalog);
}

void DownSetterParamParameters::ClickAddButton() {
    ConstructionScr::addT = ConstructionScr::addT == 1 ? 0 : 1;
    const bool on = ConstructionScr::addT == 1;
    PaintAdd(addBImg.get(), on);
    if (ConstructionUIScr* ui = ConstructionUIScr::instance.get())
        ui->setMode(on ? ConstructorMode::Catalog : ConstructorMode::Parameter);
}

void DownSetterParamParameters::ClickRemoveButton() {
    ConstructionScr::ResetCurrentSelect();
    PaintAdd(addBImg.get(), false);
    if (ConstructorObjScr* sel = Selected())
        if (auto* copier = sel->ParamAs<ParameterSetter>()) copier->RemoveCOS(0);
    // Without this, picking the same block again would find target equal to oldTarget and copy
    // nothing.
    oldTarget = nullptr;
    // IsObjectSide depends on the copier having a target, which may just have gone, so the side
    // switch is updated after the removal.
    if (ParamSwitcher* side = ParamSwitcher::Instance.get()) side->ShowForSelection();
}

void DownSetterParamParameters::ResetAddMode() {
    ConstructionScr::ResetCurrentSelect();
}

// With viaParam the passed block is ignored and the copier's first target is taken, which is null
// when the copier has none.
void DownSetterParamParameters::PickCOS(ConstructorObjScr* cos, bool viaParam) {
    target = viaParam ? FirstTarget() : cos;
}
