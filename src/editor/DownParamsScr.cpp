#include "editor/DownParamsScr.h"

#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/DownParamsParent.h"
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

void DownParamsScr::Refresh() {
    const ConstructorObjScr* sel = ConstructionUIScr::selCos.get();
    const int type = sel && sel->parameters ? sel->type : -1;
    for (qx::Transform* child : transform()->Children()) {
        auto* panel = child->gameObject()->GetComponent<DownParamsParent>();
        if (!panel) continue;
        const bool shown = panel->Serves(type);
        // A panel shown again reads the new selection.
        if (shown && child->gameObject()->activeSelf()) child->gameObject()->SetActive(false);
        child->gameObject()->SetActive(shown);
    }
}
