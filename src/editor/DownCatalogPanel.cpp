/*
 * Keeps the one link action its panels share, ConstructionScr::addT: 0 for none, 1 for add, 2 for
 * remove. The add and remove buttons flip it and then call LinkActionChanged, where the concrete
 * panel updates tool mode and highlight. Catalogue entries made by FillCatalog carry the linked
 * object, and EntryPressed reads addT to decide what a press does with it. addT is static, so it
 * outlives a single panel and is shared by them.
 */
#include "editor/DownCatalogPanel.h"

#include "editor/CatalogButton.h"
#include "editor/CatalogScr.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructorObjScr.h"
#include "menus/OnClickGOMasScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(DownCatalogPanel) {
    r.base<DownParamsParent>()
        .field("listGOM", &DownCatalogPanel::listGOM)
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
    // SetMode runs with the flag raised so that a panel can skip its tool change; left raised, it
    // would block later tab picks too.
    keepToolMode = true;
    SetMode(0);
    keepToolMode = false;
}

void DownCatalogPanel::ClickAddButton() {
    // Add pressed while remove is on gives 1, not 0, so the two actions replace each other.
    ConstructionScr::addT = ConstructionScr::addT == 1 ? 0 : 1;
    LinkActionChanged();
}

void DownCatalogPanel::ClickRemoveButton() {
    ConstructionScr::addT = ConstructionScr::addT == 2 ? 0 : 2;
    LinkActionChanged();
}

void DownCatalogPanel::ShownAgain() {
    ReadParams();
    ReadExpressions();
    ConstructionScr::ResetCurrentSelect();
    // Comes last because it reads addT and the catalogues as the steps above left them.
    Highlight();
}

void DownCatalogPanel::Highlight() const {
    // Add (1) lights button 0, remove (2) lights button 1, and -1 stands for no button.
    const int lit = ConstructionScr::addT == 0 ? -1 : ConstructionScr::addT - 1;
    for (CatalogScr* cat : Catalogs())
        if (cat) cat->SelectButton(lit);
}

void DownCatalogPanel::ShowTab(int mode) const {
    for (size_t i = 0; i < listGOM.size(); ++i)
        if (listGOM[i]) listGOM[i]->click(static_cast<int>(i) == mode);
}

void DownCatalogPanel::FillCatalog(CatalogScr* catalog, const std::vector<qx::Ref<ConstructorObjScr>>& linked,
                                   bool forTriggers) {
    if (!catalog) return;
    catalog->Clear();
    for (const auto& target : linked)
        if (target)
            if (const auto label = EntryLabel(*target, forTriggers)) catalog->AddButton(*label, target->gameObject());
}

void DownCatalogPanel::EntryPressed(CatalogButton* button, bool addsByEntry, bool blinksIdle) {
    if (!button || !button->contain) return;
    auto* cos = button->contain->GetComponent<ConstructorObjScr>();
    if (!cos) return;
    if (ConstructionScr::addT == 2 || (ConstructionScr::addT == 1 && addsByEntry))
        cos->setSelected(true);
    else if (ConstructionScr::addT == 0 && blinksIdle)
        cos->Blink();
}
