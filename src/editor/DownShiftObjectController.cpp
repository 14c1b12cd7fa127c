/*
 * Shows the shift controller's pushed objects in one catalogue and its values in rows, both read
 * from the selected object's ParameterControllShift. It follows the same course as
 * DownSetterParams, but has no tabs to choose between.
 */
#include "editor/DownShiftObjectController.h"

#include "editor/CatalogButton.h"
#include "editor/CatalogScr.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/IFControllerParam.h"
#include "editor/ParameterControllShift.h"
#include "platform/Registry.h"

#include <algorithm>

QX_COMPONENT(DownShiftObjectController) {
    r.base<DownCatalogPanel>().field("catalog", &DownShiftObjectController::catalog);
}

void DownShiftObjectController::Awake() {
    CollectRows();
    instance = this;
}

void DownShiftObjectController::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

ParameterControllShift* DownShiftObjectController::Model() {
    return SelectedModel<ParameterControllShift>();
}

void DownShiftObjectController::OnEnable() {
    instance = this;
    ShownAgain();
}

void DownShiftObjectController::ReadParams() {
    ParameterControllShift* model = Model();
    if (!model) return;
    // The false asks for labels by record id instead of tag and number.
    FillCatalog(catalog.get(), model->objects, false);
    // Must precede FillRows: with a row template, the rows that take the values are made here.
    BuildRows(*model);
    FillRows(model->param);
}

// The mode number is ignored; a call ends the current link action and, unless keepToolMode is set,
// goes to Catalog mode.
void DownShiftObjectController::SetMode(int) {
    ConstructionScr::ResetCurrentSelect();
    if (ConstructionUIScr* ui = ConstructionUIScr::instance.get(); ui && !keepToolMode)
        ui->setMode(ConstructorMode::Catalog);
}

// Catalog mode is set whether an action starts or stops, and the highlight is updated after it.
void DownShiftObjectController::LinkActionChanged() {
    if (ConstructionUIScr* ui = ConstructionUIScr::instance.get()) ui->setMode(ConstructorMode::Catalog);
    Highlight();
}

void DownShiftObjectController::ClickButton(CatalogButton* button_f) {
    EntryPressed(button_f, false, true);
}
