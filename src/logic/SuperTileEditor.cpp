/*
 * Reads one on/off setting, lets an expression override it, and switches the linked light object
 * to match.
 */
#include "logic/SuperTileEditor.h"

#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(SuperTileEditor) {
    r.field("tileLight", &SuperTileEditor::tileLight)
        .field("isOn", &SuperTileEditor::isOn)
        .field("exprs", &SuperTileEditor::exprs);
}

std::vector<std::string> SuperTileEditor::GetParameters() {
    return {MyFunc::ToString(isOn)};
}

void SuperTileEditor::SetParameters(std::vector<std::string> par, int) {
    if (auto v = ParameterSlots::PopFront(par)) isOn = MyFunc::ToBool(*v);
    // The expression runs after the constant is read and before Show, so its result replaces the
    // stored value and the light is switched once, to the final state.
    ReplaceConstantsWithExpressions();
    Show();
}

void SuperTileEditor::ReplaceConstantsWithExpressions() {
    ParameterSlots::SlotBool(exprs, 0, *this, reported, isOn);
}

void SuperTileEditor::Show() {
    if (qx::GameObject* light = tileLight.get()) light->SetActive(isOn);
}
