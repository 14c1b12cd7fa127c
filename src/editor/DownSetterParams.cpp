#include "editor/DownSetterParams.h"

#include "editor/CatalogButton.h"
#include "editor/CatalogScr.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/IFControllerParam.h"
#include "menus/OnClickGOMasScr.h"
#include "editor/ParameterSetter.h"
#include "platform/Registry.h"

#include <algorithm>

QX_COMPONENT(DownSetterParams) {
    r.base<DownCatalogPanel>()
        .field("catalog", &DownSetterParams::catalog)
        .field("listGOM", &DownSetterParams::listGOM)
        .field("forSetters", &DownSetterParams::forSetters);
}

void DownSetterParams::Awake() {
    std::stable_sort(ifclist.begin(), ifclist.end(), [](const auto& a, const auto& b) {
        return (a ? a->id : 0) < (b ? b->id : 0);
    });
    ChooseFirstTab();
    instance = this;
}

void DownSetterParams::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

ParameterSetter* DownSetterParams::Model() {
    ConstructorObjScr* sel = Selected();
    return sel ? sel->ParamAs<ParameterSetter>() : nullptr;
}

void DownSetterParams::OnEnable() {
    instance = this;
    ReadParams();
    ReadExpressions();
    ConstructionScr::ResetCurrentSelect();
    if (catalog) catalog->SelectButton(-1);
}

void DownSetterParams::ReadParams() {
    ParameterSetter* model = Model();
    if (!model) return;
    if (catalog) {
        catalog->Clear();
        for (const auto& linked : model->objects)
            if (linked)
                if (const auto label = EntryLabel(*linked, forSetters)) catalog->AddButton(*label, linked->gameObject());
    }
    BuildRows(*model);
    FillRows(model->param);
}

void DownSetterParams::SetMode(int mode_f) {
    ConstructionScr::ResetCurrentSelect();
    if (ConstructionUIScr* ui = ConstructionUIScr::instance.get(); ui && !keepToolMode)
        ui->setMode(ConstructorMode::Catalog);
    for (size_t i = 0; i < listGOM.size(); ++i)
        if (listGOM[i]) listGOM[i]->click(static_cast<int>(i) == mode_f);
}

void DownSetterParams::LinkActionChanged() {
    if (ConstructionUIScr* ui = ConstructionUIScr::instance.get()) ui->setMode(ConstructorMode::Catalog);
    if (catalog) catalog->SelectButton(ConstructionScr::addT - 1);
}

void DownSetterParams::ClickButton(CatalogButton* button_f) {
    if (!button_f || !button_f->contain) return;
    auto* cos = button_f->contain->GetComponent<ConstructorObjScr>();
    if (!cos) return;
    // In the remove mode the selection hands the entry's object to the setter, which unlinks it.
    if (ConstructionScr::addT == 2)
        cos->setSelected(true);
    else if (ConstructionScr::addT == 0)
        cos->Blink();
}
