#include "editor/DownDoubleCatalogSetterParam.h"

#include "editor/CatalogButton.h"
#include "editor/CatalogScr.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/IFControllerParam.h"
#include "editor/OnClickGOMasScr.h"
#include "editor/ParameterDoubleCatalogSetter.h"
#include "platform/Registry.h"

QX_COMPONENT(DownDoubleCatalogSetterParam) {
    r.base<DownParamsParent>()
        .field("listGOM", &DownDoubleCatalogSetterParam::listGOM)
        .field("catFirstCase", &DownDoubleCatalogSetterParam::catFirstCase)
        .field("catSecondCase", &DownDoubleCatalogSetterParam::catSecondCase)
        .method("SetMode", &DownDoubleCatalogSetterParam::SetMode)
        .method("ClickAddButton", &DownDoubleCatalogSetterParam::ClickAddButton)
        .method("ClickRemoveButton", &DownDoubleCatalogSetterParam::ClickRemoveButton)
        .method("Click", &DownDoubleCatalogSetterParam::Click);
}

void DownDoubleCatalogSetterParam::Awake() {
    ConstructionScr::addT = 0;
    // The panel wakes when it is first shown, for an object just selected in Edit: the first tab is
    // chosen, but the tool mode changes only when the user picks a tab or a link action.
    keepToolMode = true;
    SetMode(0);
    keepToolMode = false;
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

void DownDoubleCatalogSetterParam::OnDisable() {
    CatalogDisabled();
}

void DownDoubleCatalogSetterParam::CatalogDisabled() {
    ConstructionScr::addT = 0;
}

void DownDoubleCatalogSetterParam::ReadLists(const ParameterDoubleCatalogSetter& model) {
    for (int t : {0, 1}) {
        CatalogScr* cat = (t == 0 ? catFirstCase : catSecondCase).get();
        if (!cat) continue;
        cat->Clear();
        const bool forTriggers = model.TriggernessInCatalog(t);
        for (const auto& linked : model.Case(t)) {
            if (!linked) continue;
            if (!forTriggers) {
                cat->AddButton(std::to_string(linked->id), linked->gameObject());
                continue;
            }
            // A block is named by its kind and its number among its kind; other objects get no entry.
            const ConParam* own = linked->parameters.get();
            if (!own || (own->kind() != ConParam::Kind::Setter && own->kind() != ConParam::Kind::DoubleCatalogSetter))
                continue;
            const int number = own->DisplayNumber();
            cat->AddButton(own->kindTag() + "\n" + std::to_string(number), linked->gameObject());
        }
    }
}

void DownDoubleCatalogSetterParam::ReadParams() {
    ParameterDoubleCatalogSetter* model = Model();
    if (!model) return;
    ReadLists(*model);
    for (size_t i = 0; i < ifclist.size() && i < model->param.size(); ++i)
        if (ifclist[i]) ifclist[i]->SetValue(model->param[i]);
}

void DownDoubleCatalogSetterParam::ChangeParam(int index, const std::string& value) {
    if (ConstructorObjScr* sel = Selected()) sel->SetParameter(index, value);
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

void DownDoubleCatalogSetterParam::ToggleLink(int action) {
    ConstructionScr::addT = ConstructionScr::addT == action ? 0 : action;
    SetToolMode();
    Highlight();
}

void DownDoubleCatalogSetterParam::ClickAddButton() {
    ToggleLink(1);
}

void DownDoubleCatalogSetterParam::ClickRemoveButton() {
    ToggleLink(2);
}

void DownDoubleCatalogSetterParam::ClickButton(CatalogButton* button_f) {
    if (ConstructionScr::addT == 0 || !button_f || !button_f->contain) return;
    if (auto* cos = button_f->contain->GetComponent<ConstructorObjScr>()) cos->setSelected(true);
}
