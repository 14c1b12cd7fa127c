/*
 * Shows a setter's targets in a catalogue and its values in rows, both read from the selected
 * object's ParameterSetter. The tabs and the handling of entries come from DownCatalogPanel; this
 * class supplies the model, the catalogue and the tool mode that goes with each change.
 */
#include "editor/DownSetterParams.h"

#include "editor/CatalogButton.h"
#include "editor/CatalogScr.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/IFControllerParam.h"
#include "editor/ParameterSetter.h"
#include "platform/Registry.h"

#include <algorithm>

QX_COMPONENT(DownSetterParams) {
    r.base<DownCatalogPanel>()
        .field("catalog", &DownSetterParams::catalog)
        .field("forSetters", &DownSetterParams::forSetters);
}

void DownSetterParams::Awake() {
    CollectRows();
    ChooseFirstTab();
    instance = this;
}

void DownSetterParams::OnDestroy() {
    // Clears the pointer only if it is still this panel's, so a panel that registered later stays
    // registered.
    if (instance.get() == this) instance = nullptr;
}

ParameterSetter* DownSetterParams::Model() {
    return SelectedModel<ParameterSetter>();
}

void DownSetterParams::OnEnable() {
    // Set again at each showing: with several panels of this class, the instance is the one
    // enabled last.
    instance = this;
    ShownAgain();
}

void DownSetterParams::ReadParams() {
    ParameterSetter* model = Model();
    if (!model) return;
    FillCatalog(catalog.get(), model->objects, forSetters);
    // Rows are built before they are filled, as a panel with a row template makes them for this
    // very model.
    BuildRows(*model);
    FillRows(model->param);
}

void DownSetterParams::SetMode(int mode_f) {
    ConstructionScr::ResetCurrentSelect();
    // keepToolMode holds back the mode change alone; the tab still switches.
    if (ConstructionUIScr* ui = ConstructionUIScr::instance.get(); ui && !keepToolMode)
        ui->setMode(ConstructorMode::Catalog);
    ShowTab(mode_f);
}

void DownSetterParams::LinkActionChanged() {
    if (ConstructionUIScr* ui = ConstructionUIScr::instance.get()) ui->setMode(ConstructorMode::Catalog);
    Highlight();
}

void DownSetterParams::ClickButton(CatalogButton* button_f) {
    // In the remove mode the selection hands the entry's object to the setter, which unlinks it.
    EntryPressed(button_f, false, true);
}
