/*
 * Shows a trigger's two block lists in two catalogues and its values in rows. Two shared
 * ConstructionScr fields steer the editing: addT says whether a link action runs, and dcMode which
 * list it works on. Choosing a tab ends the action and sets dcMode; starting or stopping an action
 * changes the tool mode to match.
 */
#include "editor/DownTriggerParam.h"

#include "editor/CatalogButton.h"
#include "editor/CatalogScr.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/ParameterTrigger.h"
#include "platform/Registry.h"

QX_COMPONENT(DownTriggerParam) {
    r.base<DownCatalogPanel>()
        .field("catOnEnter", &DownTriggerParam::catOnEnter)
        .field("catOnExit", &DownTriggerParam::catOnExit);
}

void DownTriggerParam::Awake() {
    ConstructionScr::addT = 0;
    ChooseFirstTab();
    instance = this;
}

void DownTriggerParam::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

ParameterTrigger* DownTriggerParam::Model() {
    return SelectedModel<ParameterTrigger>();
}

void DownTriggerParam::OnEnable() {
    instance = this;
    ShownAgain();
}

void DownTriggerParam::ReadParams() {
    ParameterTrigger* model = Model();
    if (!model) return;
    // List 0 is on-enter and list 1 on-exit; both catalogues are filled whichever tab is chosen.
    FillCatalog(catOnEnter.get(), model->List(0), true);
    FillCatalog(catOnExit.get(), model->List(1), true);
    BuildRows(*model);
    FillRows(model->param);
}

void DownTriggerParam::SetMode(int mode_f) {
    ConstructionScr::addT = 0;
    Highlight();
    if (ConstructionUIScr* ui = ConstructionUIScr::instance.get(); ui && !keepToolMode)
        ui->setMode(ConstructorMode::Parameter);
    // Set even when keepToolMode leaves the tool mode alone, so that the shown tab and the list
    // being edited stay the same.
    ConstructionScr::dcMode = mode_f;
    ShowTab(ConstructionScr::dcMode);
}

void DownTriggerParam::LinkActionChanged() {
    if (ConstructionUIScr* ui = ConstructionUIScr::instance.get())
        ui->setMode(ConstructionScr::addT != 0 ? ConstructorMode::Trigger : ConstructorMode::Parameter);
    Highlight();
}

void DownTriggerParam::ClickButton(CatalogButton* button_f) {
    // In a link action an entry acts as a tap on its block, on the list the tab chose.
    EntryPressed(button_f, true, false);
}
