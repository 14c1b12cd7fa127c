/*
 * Labels a checkpoint with its zero-based place in the editor's checkpoint list, found by
 * searching for the object's own component each time it is enabled or refreshed.
 */
#include "editor/CheckPointNScr.h"

#include "editor/ConstructionScr.h"
#include "editor/ConstructorObjScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/TextMesh.h"

QX_COMPONENT(CheckPointNScr) {
    r.field("tmp", &CheckPointNScr::tmp).field("finish", &CheckPointNScr::finish).method("refreshText", &CheckPointNScr::refreshText);
}

// Outside the editor scene (a floor preview in the menu) there is no checkpoint list to count in.
void CheckPointNScr::OnEnable() {
    refreshText();
}

void CheckPointNScr::refreshText() {
    const ConstructionScr* cs = ConstructionScr::instance.get();
    if (!cs) return;
    const auto* own = GetComponent<ConstructorObjScr>();
    int n = 0;
    for (const auto& c : cs->cpList) {
        // Empty entries take no number: in a list of A, empty, B, the label of B is 1. An object
        // that isn't listed keeps its old text.
        if (!c) continue;
        if (c.get() == own) {
            setText(n);
            return;
        }
        ++n;
    }
}

void CheckPointNScr::setText(int number) {
    if (tmp) tmp->text = std::to_string(number);
}

void CheckPointNScr::SetFinish(bool on) {
    if (finish) finish->SetActive(on);
}
