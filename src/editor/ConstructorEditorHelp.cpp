/*
 * Records the active flag of each object in the tree under mainTr and later sets it back. Save
 * fills goList and goListState in step, and Load pairs them by index, so Load does nothing before
 * the first Save.
 */
#include "editor/ConstructorEditorHelp.h"

#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(ConstructorEditorHelp) {
    r.field("mainTr", &ConstructorEditorHelp::mainTr)
        .method("Save", &ConstructorEditorHelp::Save)
        .method("Load", &ConstructorEditorHelp::Load);
}

void ConstructorEditorHelp::Save() {
    goList.clear();
    goListState.clear();
    if (!mainTr) return;
    std::vector<qx::Transform*> stack{mainTr.get()};
    while (!stack.empty()) {
        qx::Transform* t = stack.back();
        stack.pop_back();
        goList.emplace_back(t->gameObject());
        goListState.push_back(t->gameObject()->activeSelf());
        const auto& children = t->Children();
        // Children pushed last to first, so the first child's subtree comes next.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
}

// Objects gone since Save are skipped, and ones added since keep their state.
void ConstructorEditorHelp::Load() {
    for (size_t i = 0; i < goList.size() && i < goListState.size(); ++i)
        if (goList[i] && goList[i]->activeSelf() != goListState[i]) goList[i]->SetActive(goListState[i]);
}
