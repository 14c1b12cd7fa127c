/*
 * Maintains a reusable row of buttons whose ids equal their places in bList, which is how a button
 * is matched to a path point. Init gathers the buttons already under the holder, Show makes
 * missing ones and switches the rest on or off, and LightSelected then colours those shown.
 * Showing comes before lighting, since lighting runs over count.
 */
#include "editor/MoveBtnListScr.h"

#include "editor/ConDopObjScr.h"
#include "editor/ConMoveScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/EditorButtons.h"
#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"

QX_COMPONENT(MoveBtnListScr) {
    r.field("content", &MoveBtnListScr::content).field("pointButton", &MoveBtnListScr::pointButton);
}

void MoveBtnListScr::Awake() {
    instance = this;
    Init();
}

void MoveBtnListScr::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

qx::Transform* MoveBtnListScr::Holder() {
    return content ? content->transform() : transform();
}

void MoveBtnListScr::Init() {
    // A filled list is left alone, so repeated calls neither renumber nor add a button twice.
    if (!bList.empty()) return;
    for (qx::Transform* child : Holder()->Children())
        if (auto* b = child->gameObject()->GetComponent<ClkPointButtonScr>()) {
            b->setId(static_cast<int>(bList.size()));
            bList.emplace_back(b);
        }
}

void MoveBtnListScr::Ensure(int n) {
    while (static_cast<int>(bList.size()) < n && !pointButton.empty()) {
        qx::GameObject* made = gameObject()->engine()->Instantiate(pointButton, Holder());
        auto* b = made ? made->GetComponent<ClkPointButtonScr>() : nullptr;
        // Leaving here also ends the loop: without a new entry the list would never reach n.
        if (!b) return;
        const int i = static_cast<int>(bList.size());
        if (auto* rt = qx::RectTransform::Of(made)) {
            // A row of square buttons from the holder's left edge.
            rt->anchorMin = rt->anchorMax = {0, 0.5f};
            rt->pivot = {0, 0.5f};
            // With buttons 40 wide, the third (i = 2) starts at 4 + 2 * 44 = 92.
            rt->anchoredPosition = {4.f + static_cast<float>(i) * (rt->sizeDelta.x + 4.f), 0};
        }
        b->setId(i);
        bList.emplace_back(b);
    }
}

void MoveBtnListScr::Show(int shown) {
    Ensure(shown);
    // When no more buttons can be made, count stops at the number there are, so it can be used to
    // index bList.
    count = std::min(shown, static_cast<int>(bList.size()));
    for (int i = 0; i < static_cast<int>(bList.size()); ++i)
        if (bList[static_cast<size_t>(i)]) bList[static_cast<size_t>(i)]->gameObject()->SetActive(i < count);
}

void MoveBtnListScr::LightSelected() {
    const ConDopObjScr* chosen = ConstructionUIScr::selCdos.get();
    // No chosen point gives -1, which lights no button and leaves lastId as it was.
    const int selected = chosen ? chosen->id : -1;
    for (int i = 0; i < count; ++i)
        if (bList[static_cast<size_t>(i)]) bList[static_cast<size_t>(i)]->setColor(i == selected);
    if (selected >= 0 && selected < count) lastId = selected;
}

void MoveBtnListScr::refresh() {
    Init();
    const ConstructorObjScr* sel = ConstructionUIScr::selCos.get();
    // An object without move data or with a negative move type shows an empty row, even if points
    // are stored.
    const bool path = sel && sel->moveInfo && sel->getMoveType() >= 0;
    Show(path ? static_cast<int>(sel->moveInfo->mpList.size()) : 0);
    LightSelected();
}

void MoveBtnListScr::AddOne() {
    // Counts from the buttons shown, not from the path, so call it once per added point, after the
    // new point is selected.
    Show(count + 1);
    LightSelected();
}

void MoveBtnListScr::RemoveOne() {
    Show(std::max(0, count - 1));
    LightSelected();
}

void MoveBtnListScr::chouseOne() {
    LightSelected();
}

void MoveBtnListScr::refreshColor() {
    for (int i = 0; i < count && i < static_cast<int>(bList.size()); ++i)
        if (bList[static_cast<size_t>(i)]) bList[static_cast<size_t>(i)]->setColor(false);
}

void MoveBtnListScr::clean() {
    for (const auto& b : bList)
        if (b) b->gameObject()->SetActive(false);
    // The buttons are hidden but not destroyed, so with the list empty the next Init can collect
    // them again from the holder.
    bList.clear();
    count = 0;
}
