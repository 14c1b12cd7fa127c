#include "editor/DownDoubleCatalogSetterParam.h"

#include "editor/CatalogButton.h"
#include "editor/CatalogScr.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/IFControllerParam.h"
#include "menus/OnClickGOMasScr.h"
#include "editor/ParameterDoubleCatalogSetter.h"
#include "platform/Registry.h"

QX_COMPONENT(DownDoubleCatalogSetterParam) {
    r.base<DownCatalogPanel>()
        .field("listGOM", &DownDoubleCatalogSetterParam::listGOM)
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
    ConstructorObjScr* sel = Selected();
    return sel ? sel->ParamAs<ParameterDoubleCatalogSetter>() : nullptr;
}

void DownDoubleCatalogSetterParam::OnEnable() {
    instance = this;
    ReadParams();
    ReadExpressions();
    ConstructionScr::addT = 0;
    Highlight();
}

void DownDoubleCatalogSetterParam::ReadLists(const ParameterDoubleCatalogSetter& model) {
    for (int t : {0, 1}) {
        CatalogScr* cat = (t == 0 ? catFirstCase : catSecondCase).get();
        if (!cat) continue;
        cat->Clear();
        const bool forTriggers = model.TriggernessInCatalog(t);
        for (const auto& linked : model.Case(t))
            if (linked)
                if (const auto label = EntryLabel(*linked, forTriggers)) cat->AddButton(*label, linked->gameObject());
    }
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
    if (!ui || !model || keepToolMode) return;
    ui->setMode(static_cast<ConstructorMode>(model->DesiredMode(ConstructionScr::dcMode)));
}

void DownDoubleCatalogSetterParam::Highlight() {
    const int add = ConstructionScr::addT == 0 ? -1 : ConstructionScr::addT - 1;
    for (CatalogScr* cat : {catFirstCase.get(), catSecondCase.get()})
        if (cat) cat->SelectButton(add);
}

void DownDoubleCatalogSetterParam::SetMode(int mode_f) {
    for (CatalogScr* cat : {catFirstCase.get(), catSecondCase.get()})
        if (cat) cat->SelectButton(-1);
    ConstructionScr::addT = 0;
    ConstructionScr::dcMode = mode_f;
    SetToolMode();
    for (size_t i = 0; i < listGOM.size(); ++i)
        if (listGOM[i]) listGOM[i]->click(static_cast<int>(i) == ConstructionScr::dcMode);
}

void DownDoubleCatalogSetterParam::LinkActionChanged() {
    SetToolMode();
    Highlight();
}

void DownDoubleCatalogSetterParam::ClickButton(CatalogButton* button_f) {
    if (ConstructionScr::addT == 0 || !button_f || !button_f->contain) return;
    if (auto* cos = button_f->contain->GetComponent<ConstructorObjScr>()) cos->setSelected(true);
}
