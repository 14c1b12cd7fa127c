/*
 * Holds the value and expression lists of a placed object and has its look redrawn after most
 * changes. The setters write the lists first and then call RefreshLook, so the look reads the new
 * state.
 */
#include "editor/ConParam.h"

#include "foundation/IRefresh.h"
#include "logic/ParameterSlots.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(ConParam) {
    r.field("param", &ConParam::param)
        .field("valueType", &ConParam::valueType)
        .field("expressions", &ConParam::expressions)
        .field("valueNames", &ConParam::valueNames)
        .field("valueSort", &ConParam::valueSort)
        .field("valueSet", &ConParam::valueSet)
        .field("valueRange", &ConParam::valueRange)
        .field("valueStep", &ConParam::valueStep)
        .field("valueShownWhenOn", &ConParam::valueShownWhenOn)
        .field("valueShownWhenOff", &ConParam::valueShownWhenOff);
}

void ConParam::SetParam(std::vector<std::string> list) {
    param = std::move(list);
    RefreshLook();
}

std::vector<std::string> ConParam::GetParam() {
    return param;
}

std::vector<std::string> ConParam::GetExpressions() {
    return expressions;
}

// An index outside the list is ignored; the list does not grow here, unlike in SetExpression.
void ConParam::SetParam(int id, const std::string& value) {
    if (id < 0 || id >= static_cast<int>(param.size())) return;
    param[static_cast<size_t>(id)] = value;
    RefreshLook();
}

void ConParam::Init() {
    RefreshLook();
}

// Trims each entry and does not redraw, so a caller that needs the new look calls RefreshLook
// itself.
void ConParam::SetExpressions(const std::vector<std::string>& list) {
    expressions.clear();
    for (const std::string& e : list)
        expressions.push_back(ParameterSlots::Trim(e));
}

void ConParam::SetExpression(int index, const std::string& value) {
    if (index < 0) return;
    // Grows the list as needed; the entries in between are empty strings.
    if (expressions.size() <= static_cast<size_t>(index)) expressions.resize(static_cast<size_t>(index) + 1);
    expressions[static_cast<size_t>(index)] = value;
    RefreshLook();
}

void ConParam::RefreshLook() {
    // An object without an IRefresh part simply has nothing to redraw.
    if (auto* look = gameObject() ? gameObject()->GetComponent<IRefresh>() : nullptr) look->Refresh();
}
