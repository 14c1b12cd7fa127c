/*
 * Ties a single toggle to value 0 of the selected object: ReadParams shows the stored value when
 * the panel is enabled, and clkToggle stores the new state through ChangeParam.
 */
#include "editor/DownTwisterScr.h"

#include "editor/ConParam.h"
#include "editor/ConstructorObjScr.h"
#include "foundation/MyFunc.h"
#include "platform/Registry.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

QX_COMPONENT(DownTwisterScr) {
    r.base<DownParamsParent>()
        .field("toggle", &DownTwisterScr::toggle)
        .field("caption", &DownTwisterScr::caption)
        .method("clkToggle", &DownTwisterScr::clkToggle);
}

void DownTwisterScr::OnEnable() {
    ReadParams();
}

void DownTwisterScr::ReadParams() {
    const ConstructorObjScr* sel = Selected();
    const ConParam* model = sel ? sel->parameters.get() : nullptr;
    if (!model) return;
    // Set without notifying, so that reading a selection does not write back to it. An empty value
    // list shows as off.
    if (toggle) toggle->SetIsOnWithoutNotify(!model->param.empty() && MyFunc::ToBool(model->param.front()));
    if (caption) caption->text = model->valueNames.empty() ? std::string("On") : model->valueNames.front();
}

void DownTwisterScr::ChangeParam(int id, const std::string& value) {
    if (ConstructorObjScr* sel = Selected()) sel->SetParameter(id, value);
}

void DownTwisterScr::clkToggle(bool new_f) {
    // Stored as text at index 0, the entry ReadParams takes with front().
    ChangeParam(0, new_f ? "1" : "0");
}
