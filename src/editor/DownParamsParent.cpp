#include "editor/DownParamsParent.h"

#include "editor/ConParam.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/DownParamsScr.h"
#include "editor/IFControllerParam.h"
#include "foundation/MyFunc.h"
#include "platform/Log.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

QX_COMPONENT(DownParamsParent) {
    r.field("ifclist", &DownParamsParent::ifclist)
        .field("types", &DownParamsParent::types)
        .field("rowPrefab", &DownParamsParent::rowPrefab)
        .field("rowsParent", &DownParamsParent::rowsParent)
        .field("baseHeight", &DownParamsParent::baseHeight)
        .field("rowHeight", &DownParamsParent::rowHeight)
        .field("proModeBtn", &DownParamsParent::proModeBtn)
        .field("activeInBasicMode", &DownParamsParent::activeInBasicMode)
        .field("activeInProMode", &DownParamsParent::activeInProMode)
        .method("ToggleMode", &DownParamsParent::ToggleMode);
}

ConstructorObjScr* DownParamsParent::Selected() {
    return ConstructionUIScr::selCos.get();
}

bool DownParamsParent::Serves(int type) const {
    return std::find(types.begin(), types.end(), type) != types.end();
}

std::optional<std::string> DownParamsParent::EntryLabel(const ConstructorObjScr& linked, bool forTriggers) {
    if (!forTriggers) return std::to_string(linked.id);
    const ConParam* own = linked.parameters.get();
    if (!own || (own->kind() != ConParam::Kind::Setter && own->kind() != ConParam::Kind::DoubleCatalogSetter))
        return std::nullopt;
    return own->kindTag() + "\n" + std::to_string(own->DisplayNumber());
}

void DownParamsParent::FillRows(const std::vector<std::string>& param) {
    for (size_t i = 0; i < ifclist.size() && i < param.size(); ++i)
        if (ifclist[i]) ifclist[i]->SetValue(param[i]);
}

std::string DownParamsParent::CurrentValue(int id) const {
    const ConstructorObjScr* sel = Selected();
    const ConParam* model = sel ? sel->parameters.get() : nullptr;
    if (!model || id < 0 || static_cast<size_t>(id) >= model->param.size()) return {};
    return model->param[static_cast<size_t>(id)];
}

void DownParamsParent::CollectRows() {
    if (ifclist.empty() && rowPrefab.empty())
        for (IFControllerParam* row : gameObject()->GetComponentsInChildren<IFControllerParam>(true))
            ifclist.emplace_back(row);
    std::stable_sort(ifclist.begin(), ifclist.end(),
                     [](const auto& a, const auto& b) { return (a ? a->id : 0) < (b ? b->id : 0); });
}

IFControllerParam* DownParamsParent::RowFor(int id) const {
    for (const auto& row : ifclist)
        if (row && row->id == id && row->gameObject()->activeSelf()) return row.get();
    return nullptr;
}

void DownParamsParent::ShowForSelection(qx::Transform& holder, const std::vector<int>& types) {
    const ConstructorObjScr* sel = Selected();
    const bool shown = sel && (types.empty() || std::find(types.begin(), types.end(), sel->type) != types.end());
    for (qx::Transform* child : holder.Children())
        if (child->gameObject()->activeSelf() != shown) child->gameObject()->SetActive(shown);
}

void DownParamsParent::BuildRows(const ConParam& model) {
    if (rowPrefab.empty() || !rowsParent) return;
    const ConParam* looks = &model;
    if (DownParamsScr::IsObjectSide())
        if (const ConstructorObjScr* target = DownParamsScr::CopierTarget(); target && target->parameters)
            looks = target->parameters.get();
    const size_t count = std::max(looks->valueType.size(), std::min(model.param.size(), looks->param.size()));
    std::vector<IFControllerParam*> rows;
    for (qx::Transform* child : rowsParent->Children())
        if (auto* row = child->gameObject()->GetComponent<IFControllerParam>()) rows.push_back(row);
    while (rows.size() < count) {
        qx::GameObject* made = gameObject()->engine()->Instantiate(rowPrefab, rowsParent.get());
        auto* row = made ? made->GetComponent<IFControllerParam>() : nullptr;
        if (!row) {
            qx::Log::Error("the row template " + rowPrefab + " has no IFControllerParam");
            return;
        }
        rows.push_back(row);
    }
    ifclist.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        IFControllerParam* row = rows[i];
        const bool used = i < count;
        row->gameObject()->SetActive(used);
        if (!used) continue;
        row->id = static_cast<int>(i);
        row->typeIF = i < looks->valueType.size() ? looks->valueType[i] : 4;
        const int sort = i < looks->valueSort.size() ? looks->valueSort[i] : 0;
        row->sortMode = sort == 1 ? ParamListSort::Ascending : sort == 2 ? ParamListSort::Descending : ParamListSort::None;
        row->valsIsSet = i < looks->valueSet.size() && looks->valueSet[i] != 0;
        if (row->label)
            row->label->text = i < looks->valueNames.size() ? looks->valueNames[i] : "Value " + std::to_string(i);
        if (auto* rt = row->gameObject()->GetComponent<qx::RectTransform>())
            rt->anchoredPosition = {rt->anchoredPosition.x, -rowHeight * static_cast<float>(i)};
        ifclist.emplace_back(row);
    }
    if (auto* rt = gameObject()->GetComponent<qx::RectTransform>())
        rt->sizeDelta = {rt->sizeDelta.x, baseHeight + rowHeight * static_cast<float>(count)};
    ApplyMode();
}

void DownParamsParent::ToggleMode() {
    if (!proModeBtn) return;
    proMode = !proMode;
    ApplyMode();
}

void DownParamsParent::ApplyMode() {
    if (!proModeBtn) return;
    proModeBtn->color = MyFunc::setColor(proMode ? PRO_MODE_COLOR : BASIC_MODE_COLOR);
    for (const auto& go : activeInBasicMode)
        if (go) go->SetActive(!proMode);
    for (const auto& go : activeInProMode)
        if (go) go->SetActive(proMode);
    for (const auto& row : ifclist)
        if (row) row->SetProMode(proMode);
}

void DownParamsParent::PaintAdd(qx::Graphic* button, bool adding) {
    if (button) button->color = MyFunc::setColor(adding ? ADDING : IDLE);
}

void DownParamsParent::ReadExpressions() {
    ConstructorObjScr* sel = Selected();
    if (!sel || !sel->parameters) return;
    const std::vector<std::string> exprs = sel->parameters->GetExpressions();
    for (size_t i = 0; i < ifclist.size(); ++i)
        if (ifclist[i]) ifclist[i]->SetExpression(i < exprs.size() ? exprs[i] : std::string());
    qx::Log::Debug(std::string("Expression count: ").append(std::to_string(exprs.size())));
}

void DownParamsParent::ChangeExpr(int index, const std::string& value) {
    if (ConstructorObjScr* sel = Selected()) sel->SetExpression(index, value);
}
