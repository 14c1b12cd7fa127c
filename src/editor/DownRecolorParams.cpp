/*
 * Runs the picking of a figure through ConstructionScr::addT, which is 1 while picking and is
 * shared with other panels; the add button's face follows it. Value edits go to the selected
 * object, whose IRefresh component then updates its look. Hiding the panel or removing the figure
 * ends the picking.
 */
#include "editor/DownRecolorParams.h"

#include "editor/ConParam.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/ParameterSetter.h"
#include "foundation/IRefresh.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/ui/Graphic.h"

QX_COMPONENT(DownRecolorParams) {
    r.base<DownParamsParent>()
        .field("addBImg", &DownRecolorParams::addBImg)
        .method("ClickAddButton", &DownRecolorParams::ClickAddButton)
        .method("ClickRemoveButton", &DownRecolorParams::ClickRemoveButton);
}

void DownRecolorParams::Awake() {
    instance = this;
}

void DownRecolorParams::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void DownRecolorParams::OnDisable() {
    // addT is static and outlives this panel: a 1 left behind would still read as adding in the
    // next panel that uses it.
    CatalogDisabled();
    PaintAdd(addBImg.get(), false);
}

void DownRecolorParams::CatalogDisabled() {
    ConstructionScr::addT = 0;
}

// Does nothing without a selection or when the object has no IRefresh component.
void DownRecolorParams::RefreshLook(ConstructorObjScr* sel) {
    if (auto* look = sel ? sel->gameObject()->GetComponent<IRefresh>() : nullptr) look->Refresh();
}

void DownRecolorParams::ReadParams() {
    RefreshLook(Selected());
}

void DownRecolorParams::ChangeParam(int id, const std::string& value) {
    ConstructorObjScr* sel = Selected();
    if (!sel) return;
    sel->SetParameter(id, value);
    RefreshLook(sel);
}

void DownRecolorParams::ClickAddButton() {
    // 1 becomes 0, and every other value becomes 1: a 2 left by another action starts picking
    // instead of stopping it.
    ConstructionScr::addT = ConstructionScr::addT == 1 ? 0 : 1;
    PaintAdd(addBImg.get(), ConstructionScr::addT == 1);
    // Catalog mode is set on both presses, so addT alone tells picking from not picking.
    if (ConstructionUIScr* ui = ConstructionUIScr::instance.get()) ui->setMode(ConstructorMode::Catalog);
}

void DownRecolorParams::ClickRemoveButton() {
    ConstructionScr::addT = 0;
    PaintAdd(addBImg.get(), false);
    if (ConstructorObjScr* sel = Selected(); sel && sel->parameters) {
        // The model lets the figure go with its line and back-link; a bare value list is cleared.
        if (auto* setter = sel->ParamAs<ParameterSetter>())
            setter->RemoveCOSForParameter();
        else if (!sel->parameters->param.empty())
            sel->parameters->param[0] = ParameterSetter::NONE;
    }
    target = nullptr;
}
