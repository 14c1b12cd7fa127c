/*
 * Writes the selected object's position or size into two value rows of the panel around it, and
 * hides its buttons for selections it does not serve.
 */
#include "editor/DownParamHelper.h"

#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/DownParamsParent.h"
#include "editor/IFControllerParam.h"
#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(DownParamHelper) {
    r.field("fields", &DownParamHelper::fields)
        .field("types", &DownParamHelper::types)
        .method("ClickCopyPos", &DownParamHelper::ClickCopyPos)
        .method("ClickCopyObjectSize", &DownParamHelper::ClickCopyObjectSize);
}

IFControllerParam* DownParamHelper::Row(size_t field) const {
    // Searched on each call because the panel may rebuild its rows. With fields {3, 4}, slot 1
    // means the row whose id is 4; a hidden row counts as missing.
    const DownParamsParent* panel = GetComponentInParent<DownParamsParent>();
    return panel && field < fields.size() ? panel->RowFor(fields[field]) : nullptr;
}

void DownParamHelper::Fill(float a, float b) {
    // Each row is filled on its own, so a missing one does not stop the other.
    if (IFControllerParam* row = Row(0)) row->SetValue(MyFunc::ToString(a));
    if (IFControllerParam* row = Row(1)) row->SetValue(MyFunc::ToString(b));
}

void DownParamHelper::ClickCopyPos() {
    if (const ConstructorObjScr* sel = ConstructionUIScr::selCos.get()) {
        const qx::Vector3 at = sel->GetPosition();
        Fill(at.x, at.y);
    }
}

void DownParamHelper::ClickCopyObjectSize() {
    if (const ConstructorObjScr* sel = ConstructionUIScr::selCos.get()) Fill(sel->size.x, sel->size.y);
}

void DownParamHelper::LateUpdate() {
    // Switches the children and not this object, which would otherwise stop its own updates once
    // hidden.
    DownParamsParent::ShowForSelection(*transform(), types);
}
