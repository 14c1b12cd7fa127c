#include "editor/DownTriggerParam.h"

#include "editor/CatalogButton.h"
#include "editor/CatalogScr.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "menus/OnClickGOMasScr.h"
#include "editor/ParameterTrigger.h"
#include "platform/Registry.h"

QX_COMPONENT(DownTriggerParam) {
    r.base<DownCatalogPanel>()
        .field("catOnEnter", &DownTriggerParam::catOnEnter)
        .field("catOnExit", &DownTriggerParam::catOnExit)
        .field("listGOM", &DownTriggerParam::listGOM);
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
    ConstructorObjScr* sel = Selected();
    return sel ? sel->ParamAs<ParameterTrigger>() : nullptr;
}

void DownTriggerParam::OnEnable() {
    instance = this;
    ReadParams();
    ReadExpressions();
    ConstructionScr::addT = 0;
    Highlight();
}

void DownTriggerParam::ReadParams() {
    ParameterTrigger* model = Model();
    if (!model) return;
    for (int t : {0, 1}) {
        CatalogScr* cat = (t == 0 ? catOnEnter : catOnExit).get();
        if (!cat) continue;
        cat->Clear();
        for (const auto& linked : model->List(t))
            if (linked)
                if (const auto label = EntryLabel(*linked, true)) cat->AddButton(*label, linked->gameObject());
    }
    BuildRows(*model);
    FillRows(model->param);
}

void DownTriggerParam::Highlight() {
    const int shown = ConstructionScr::addT == 0 ? -1 : ConstructionScr::addT - 1;
    for (CatalogScr* cat : {catOnEnter.get(), catOnExit.get()})
        if (cat) cat->SelectButton(shown);
}

void DownTriggerParam::SetMode(int mode_f) {
    for (CatalogScr* cat : {catOnEnter.get(), catOnExit.get()})
        if (cat) cat->SelectButton(-1);
    ConstructionScr::addT = 0;
    if (ConstructionUIScr* ui = ConstructionUIScr::instance.get(); ui && !keepToolMode)
        ui->setMode(ConstructorMode::Parameter);
    ConstructionScr::dcMode = mode_f;
    for (size_t i = 0; i < listGOM.size(); ++i)
        if (listGOM[i]) listGOM[i]->click(static_cast<int>(i) == ConstructionScr::dcMode);
}

void DownTriggerParam::LinkActionChanged() {
    if (ConstructionUIScr* ui = ConstructionUIScr::instance.get())
        ui->setMode(ConstructionScr::addT != 0 ? ConstructorMode::Trigger : ConstructorMode::Parameter);
    Highlight();
}

void DownTriggerParam::ClickButton(CatalogButton* button_f) {
    // In a link action an entry acts as a tap on its block, on the list the tab chose.
    if (ConstructionScr::addT == 0 || !button_f || !button_f->contain) return;
    if (auto* cos = button_f->contain->GetComponent<ConstructorObjScr>()) cos->setSelected(true);
}
