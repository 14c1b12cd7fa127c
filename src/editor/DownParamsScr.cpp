/*
 * Decides which child panels are visible for the current selection. The deciding type is the
 * selected object's own, or that of a value copier's target while ParamSwitcher stands on the
 * object side. Refresh walks the children, switches each panel by that type, and finally lets the
 * side switch update itself.
 */
#include "editor/DownParamsScr.h"

#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/DownParamsParent.h"
#include "editor/ParamSwitcher.h"
#include "editor/ParameterSetter.h"
#include "mapdata/TypeCode.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(DownParamsScr) {
    r.method("Refresh", &DownParamsScr::Refresh);
}

void DownParamsScr::Awake() {
    instance = this;
}

void DownParamsScr::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

// Null unless the selection is a value copier with at least one object; the count is checked
// before front() is read.
ConstructorObjScr* DownParamsScr::CopierTarget() {
    const ConstructorObjScr* sel = ConstructionUIScr::selCos.get();
    if (!sel || sel->type != TypeCode::PARAMETER_SETTER) return nullptr;
    const auto* copier = sel->ParamAs<ParameterSetter>();
    return copier && copier->ObjectsCount() > 0 ? copier->objects.front().get() : nullptr;
}

bool DownParamsScr::IsObjectSide() {
    const ParamSwitcher* side = ParamSwitcher::Instance.get();
    return side && side->IsObjectSide() && CopierTarget();
}

void DownParamsScr::Refresh() {
    const ConstructorObjScr* sel = ConstructionUIScr::selCos.get();
    int type = sel && sel->parameters ? sel->type : -1;
    if (const ConstructorObjScr* target = IsObjectSide() ? CopierTarget() : nullptr) type = target->type;
    for (qx::Transform* child : transform()->Children()) {
        auto* panel = child->gameObject()->GetComponent<DownParamsParent>();
        if (!panel) continue;
        const bool shown = panel->Serves(type);
        // A panel shown again reads the new selection.
        if (shown && child->gameObject()->activeSelf()) child->gameObject()->SetActive(false);
        // A panel that was already on has just been switched off, so this turns it on again and
        // its OnEnable work runs for the new object, for example when the selection moves from one
        // sound block to another.
        child->gameObject()->SetActive(shown);
    }
    // Comes after the loop because hiding a panel can change the side:
    // DownSetterParamParameters::OnDisable may set it back.
    if (ParamSwitcher* side = ParamSwitcher::Instance.get()) side->ShowForSelection();
}
