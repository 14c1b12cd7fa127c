/*
 * Fills, builds and lays out the value rows through which the selected object's parameters are
 * edited. A panel either has fixed rows, gathered by CollectRows, or a row template from which
 * BuildRows makes them to suit a model. Both ways leave ifclist in id order, which matters because
 * FillRows and ReadExpressions match rows to values by position while RowFor matches by id.
 * BuildRows ends by running LayoutRows and ApplyMode, so new rows get their places and the current
 * mode.
 */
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
#include <cmath>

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
    // An empty list serves no type here, whereas ShowForSelection takes an empty list to mean any
    // selection.
    return std::find(types.begin(), types.end(), type) != types.end();
}

std::optional<std::string> DownParamsParent::EntryLabel(const ConstructorObjScr& linked, bool forTriggers) {
    if (!forTriggers) return std::to_string(linked.id);
    const ConParam* own = linked.parameters.get();
    // A trigger's list shows only setters of these two kinds; for others the empty result tells
    // FillCatalog to make no entry.
    if (!own || (own->kind() != ConParam::Kind::Setter && own->kind() != ConParam::Kind::DoubleCatalogSetter))
        return std::nullopt;
    return own->kindTag() + "\n" + std::to_string(own->DisplayNumber());
}

void DownParamsParent::FillRows(const std::vector<std::string>& param) {
    // Stops at the shorter of the two lists, so rows beyond the last value keep what they showed.
    for (size_t i = 0; i < ifclist.size() && i < param.size(); ++i)
        if (ifclist[i]) ifclist[i]->SetValue(param[i]);
}

std::string DownParamsParent::CurrentValue(int id) const {
    const ConstructorObjScr* sel = Selected();
    const ConParam* model = sel ? sel->parameters.get() : nullptr;
    // The negative test has to come before the cast, which would turn -1 into a huge index.
    if (!model || id < 0 || static_cast<size_t>(id) >= model->param.size()) return {};
    return model->param[static_cast<size_t>(id)];
}

void DownParamsParent::CollectRows() {
    // Hidden rows are gathered too. Rows assigned beforehand, or a row template, rule the search
    // out.
    if (ifclist.empty() && rowPrefab.empty())
        for (IFControllerParam* row : gameObject()->GetComponentsInChildren<IFControllerParam>(true))
            ifclist.emplace_back(row);
    // Rows with equal ids keep their order, and a null entry sorts as id 0.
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
    // Only children in the wrong state are switched, since DownParamHelper calls this on every
    // LateUpdate.
    for (qx::Transform* child : holder.Children())
        if (child->gameObject()->activeSelf() != shown) child->gameObject()->SetActive(shown);
}

void DownParamsParent::BuildRows(const ConParam& model) {
    if (rowPrefab.empty() || !rowsParent) return;
    // On the object side the copier's target describes the rows' names, types and ranges, while
    // model still supplies the values.
    const ConParam* looks = &model;
    if (DownParamsScr::IsObjectSide())
        if (const ConstructorObjScr* target = DownParamsScr::CopierTarget(); target && target->parameters)
            looks = target->parameters.get();
    // Each described value gets a row, and so does an undescribed one that both models hold. With
    // 3 types, 5 values in model and 4 in looks, the count is max(3, min(5, 4)) = 4.
    const size_t count = std::max(looks->valueType.size(), std::min(model.param.size(), looks->param.size()));
    std::vector<IFControllerParam*> rows;
    // Rows from an earlier build are reused, and the loop below makes only those still lacking.
    for (qx::Transform* child : rowsParent->Children())
        if (auto* row = child->gameObject()->GetComponent<IFControllerParam>()) rows.push_back(row);
    while (rows.size() < count) {
        qx::GameObject* made = gameObject()->engine()->Instantiate(rowPrefab, rowsParent.get());
        auto* row = made ? made->GetComponent<IFControllerParam>() : nullptr;
        if (!row) {
            qx::Log::Error("the row template " + rowPrefab + " has no IFControllerParam");
            // Leaves before ifclist is cleared, so the panel keeps its former list.
            return;
        }
        rows.push_back(row);
    }
    ifclist.clear();
    // The description lists may be shorter than the row count; a value without an entry gets the
    // given fallback.
    auto at = [](const auto& list, size_t i, auto otherwise) { return i < list.size() ? list[i] : otherwise; };
    for (size_t i = 0; i < rows.size(); ++i) {
        IFControllerParam* row = rows[i];
        const bool used = i < count;
        // Surplus rows are hidden and not destroyed, ready for a model with more values.
        row->gameObject()->SetActive(used);
        // Links from the previous model must go even on unused rows, or an old flag would go on
        // switching rows that now show something else.
        row->activeWhenOn.clear();
        row->activeWhenOff.clear();
        if (!used) continue;
        row->id = static_cast<int>(i);
        row->typeIF = at(looks->valueType, i, 4);
        const int sort = at(looks->valueSort, i, 0);
        row->sortMode = sort == 1 ? ParamListSort::Ascending : sort == 2 ? ParamListSort::Descending : ParamListSort::None;
        row->valsIsSet = at(looks->valueSet, i, 0) != 0;
        row->minMax = at(looks->valueRange, i, qx::Vector2{});
        const float step = at(looks->valueStep, i, 0.f);
        // A zero, negative, infinite or NaN step falls back to 0.5 for type 2 and to 1 for other
        // types.
        row->step = step > 0 && std::isfinite(step) ? step : row->typeIF == 2 ? 0.5f : 1.f;
        const std::string name = i < looks->valueNames.size() ? looks->valueNames[i] : "Value " + std::to_string(i);
        if (row->label) row->label->text = name;
        // Named after its value, so that a script reaches its switch, swatch or steps by that name.
        row->gameObject()->name = name;
        ifclist.emplace_back(row);
    }
    // A row shown by a flag: the flag's row shows and hides it.
    for (size_t i = 0; i < ifclist.size(); ++i) {
        // These name the flag's row by value number, which equals its position in ifclist after
        // the loop above. -1, a number out of range and a row naming itself make no link; a row
        // hidden by its own flag could not be switched back.
        const int on = at(looks->valueShownWhenOn, i, -1), off = at(looks->valueShownWhenOff, i, -1);
        if (on >= 0 && static_cast<size_t>(on) < ifclist.size() && on != static_cast<int>(i))
            ifclist[static_cast<size_t>(on)]->activeWhenOn.emplace_back(ifclist[i]->gameObject());
        if (off >= 0 && static_cast<size_t>(off) < ifclist.size() && off != static_cast<int>(i))
            ifclist[static_cast<size_t>(off)]->activeWhenOff.emplace_back(ifclist[i]->gameObject());
    }
    // Waits for the loop above, so that the links of each row are complete.
    for (const auto& row : ifclist) row->ShowKind();
    LayoutRows();
    ApplyMode();
}

void DownParamsParent::LayoutRows() {
    if (rowPrefab.empty() || !rowsParent) return;
    // Rows go downwards, hence the negated y. With rowHeight 40, a row 30 high takes max(32, 40) =
    // 40 and one 60 high takes 62, so the third starts at -102. Hidden rows take no space, so a
    // change in which rows are active calls for a new layout.
    float y = 0;
    for (const auto& row : ifclist) {
        if (!row || !row->gameObject()->activeSelf()) continue;
        auto* rt = row->gameObject()->GetComponent<qx::RectTransform>();
        if (!rt) continue;
        rt->anchoredPosition = {rt->anchoredPosition.x, -y};
        y += std::max(rt->sizeDelta.y + 2, rowHeight);
    }
    if (auto* rt = gameObject()->GetComponent<qx::RectTransform>()) rt->sizeDelta = {rt->sizeDelta.x, baseHeight + y};
}

void DownParamsParent::ToggleMode() {
    // A panel without the mode button has no modes, and ApplyMode leaves its rows and objects
    // alone.
    if (!proModeBtn) return;
    proMode = !proMode;
    ApplyMode();
}

void DownParamsParent::ApplyMode() {
    if (!proModeBtn) return;
    proModeBtn->color = MyFunc::setColor(proMode ? PRO_MODE_COLOR : BASIC_MODE_COLOR);
    for (const auto& go : activeInBasicMode)
        if (go) go->SetActive(!proMode);
    // Runs second, so an object in both lists ends up following this one.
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
    // Rows past the last expression are given an empty one, so that nothing from the previous
    // selection stays in them.
    for (size_t i = 0; i < ifclist.size(); ++i)
        if (ifclist[i]) ifclist[i]->SetExpression(i < exprs.size() ? exprs[i] : std::string());
    qx::Log::Debug(std::string("Expression count: ").append(std::to_string(exprs.size())));
}

void DownParamsParent::ChangeExpr(int index, const std::string& value) {
    if (ConstructorObjScr* sel = Selected()) sel->SetExpression(index, value);
}
