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
    if (ifclist.empty() && rowPrefab.empty())
        for (IFControllerParam* row : gameObject()->GetComponentsInChildren<IFControllerParam>(true)) ifclist.emplace_back(row);
    std::stable_sort(ifclist.begin(), ifclist.end(),
                     [](const auto& a, const auto& b) { return (a ? a->id : 0) < (b ? b->id : 0); });
    instance = this;
}

void DownShiftObjectController::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

ParameterControllShift* DownShiftObjectController::Model() {
    ConstructorObjScr* sel = Selected();
    return sel ? sel->ParamAs<ParameterControllShift>() : nullptr;
}

void DownShiftObjectController::OnEnable() {
    instance = this;
    ConstructionScr::ResetCurrentSelect();
    ReadParams();
    ReadExpressions();
    if (catalog) catalog->SelectButton(-1);
}

void DownShiftObjectController::ReadParams() {
    ParameterControllShift* model = Model();
    if (!model) return;
    if (catalog) {
        catalog->Clear();
        for (const auto& linked : model->objects)
            if (linked) catalog->AddButton(std::to_string(linked->id), linked->gameObject());
    }
    BuildRows(*model);
    FillRows(model->param);
}

void DownShiftObjectController::SetMode(int) {
    ConstructionScr::ResetCurrentSelect();
    if (ConstructionUIScr* ui = ConstructionUIScr::instance.get(); ui && !keepToolMode)
        ui->setMode(ConstructorMode::Catalog);
}

void DownShiftObjectController::LinkActionChanged() {
    if (ConstructionUIScr* ui = ConstructionUIScr::instance.get()) ui->setMode(ConstructorMode::Catalog);
    if (catalog) catalog->SelectButton(ConstructionScr::addT - 1);
}

void DownShiftObjectController::ClickButton(CatalogButton* button_f) {
    if (!button_f || !button_f->contain) return;
    auto* cos = button_f->contain->GetComponent<ConstructorObjScr>();
    if (!cos) return;
    if (ConstructionScr::addT == 2)
        cos->setSelected(true);
    else if (ConstructionScr::addT == 0)
        cos->Blink();
}
