#include "editor/DownCatalogPanel.h"

#include "editor/ConstructionScr.h"
#include "editor/ConstructorObjScr.h"
#include "platform/Registry.h"

QX_COMPONENT(DownCatalogPanel) {
    r.base<DownParamsParent>()
        .method("SetMode", &DownCatalogPanel::SetMode).method("Click", &DownCatalogPanel::Click)
        .method("ClickAddButton", &DownCatalogPanel::ClickAddButton)
        .method("ClickRemoveButton", &DownCatalogPanel::ClickRemoveButton);
}

void DownCatalogPanel::OnDisable() {
    CatalogDisabled();
}

void DownCatalogPanel::CatalogDisabled() {
    ConstructionScr::ResetCurrentSelect();
}

void DownCatalogPanel::ChangeParam(int id, const std::string& value) {
    if (ConstructorObjScr* sel = Selected()) sel->SetParameter(id, value);
}

void DownCatalogPanel::ChooseFirstTab() {
    keepToolMode = true;
    SetMode(0);
    keepToolMode = false;
}

void DownCatalogPanel::ClickAddButton() {
    ConstructionScr::addT = ConstructionScr::addT == 1 ? 0 : 1;
    LinkActionChanged();
}

void DownCatalogPanel::ClickRemoveButton() {
    ConstructionScr::addT = ConstructionScr::addT == 2 ? 0 : 2;
    LinkActionChanged();
}
