/*
 * Shows the two linked lists of the selected block as catalogues and picks the editor's tool for
 * the open tab. Awake chooses tab 0 without touching the tool, and OnEnable re-reads rows and
 * lists through ShownAgain. Later tab picks and link actions both go through SetToolMode, which
 * asks the model for the mode that fits ConstructionScr::dcMode. That tab number is static, like
 * addT, so it is not kept per panel.
 */
#include "editor/DownDoubleCatalogSetterParam.h"

#include "editor/CatalogButton.h"
#include "editor/CatalogScr.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/IFControllerParam.h"
#include "editor/ParameterDoubleCatalogSetter.h"
#include "platform/Registry.h"

QX_COMPONENT(DownDoubleCatalogSetterParam) {
    r.base<DownCatalogPanel>()
        .field("catFirstCase", &DownDoubleCatalogSetterParam::catFirstCase)
        .field("catSecondCase", &DownDoubleCatalogSetterParam::catSecondCase);
}

void DownDoubleCatalogSetterParam::Awake() {
    ConstructionScr::addT = 0;
    ChooseFirstTab();
    instance = this;
}

void DownDoubleCatalogSetterParam::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

ParameterDoubleCatalogSetter* DownDoubleCatalogSetterParam::Model() {
    return SelectedModel<ParameterDoubleCatalogSetter>();
}

void DownDoubleCatalogSetterParam::OnEnable() {
    // Set on each showing as well, so that instance names the panel shown last.
    instance = this;
    ShownAgain();
}

void DownDoubleCatalogSetterParam::ReadLists(const ParameterDoubleCatalogSetter& model) {
    // The model decides for each list whether entries show object ids or setter labels.
    FillCatalog(catFirstCase.get(), model.Case(0), model.TriggernessInCatalog(0));
    FillCatalog(catSecondCase.get(), model.Case(1), model.TriggernessInCatalog(1));
}

void DownDoubleCatalogSetterParam::ReadParams() {
    ParameterDoubleCatalogSetter* model = Model();
    if (!model) return;
    ReadLists(*model);
    FillRows(model->param);
}

void DownDoubleCatalogSetterParam::SetToolMode() {
    ConstructionUIScr* ui = ConstructionUIScr::instance.get();
    ParameterDoubleCatalogSetter* model = Model();
    // keepToolMode is raised while Awake chooses the first tab, which leaves the user's current
    // tool alone.
    if (!ui || !model || keepToolMode) return;
    ui->setMode(static_cast<ConstructorMode>(model->DesiredMode(ConstructionScr::dcMode)));
}

void DownDoubleCatalogSetterParam::SetMode(int mode_f) {
    // Changing tab ends a running link action, so an add begun for one list cannot carry on into
    // the other.
    ConstructionScr::addT = 0;
    Highlight();
    // Must be stored before SetToolMode, which passes it to DesiredMode.
    ConstructionScr::dcMode = mode_f;
    SetToolMode();
    ShowTab(ConstructionScr::dcMode);
}

void DownDoubleCatalogSetterParam::LinkActionChanged() {
    SetToolMode();
    Highlight();
}

void DownDoubleCatalogSetterParam::ClickButton(CatalogButton* button_f) {
    // An entry press acts under both add and remove, and does nothing when no link action is on.
    EntryPressed(button_f, true, false);
}
