/*
 * Builds a menu of step buttons from the steps held in ConstructorConfig. A typed number goes to
 * the config first and gets a button only if the config takes it; a click hands the step to the
 * inspector and closes the menu. A press starts a delayed removal and the release calls it off, so
 * deleting takes a hold of the full delay. The step value is the key that ties together a button,
 * its game object and its pending removal.
 */
#include "editor/SnapController.h"

#include "editor/ConInspectorScr.h"
#include "editor/ConstructorConfig.h"
#include "foundation/MyFunc.h"
#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

QX_COMPONENT(SnapButtonScr) {
    r.method("RemoveSnap", &SnapButtonScr::RemoveSnap).method("CancelRemove", &SnapButtonScr::CancelRemove);
}

// The cast picks the overload of AddSnap without arguments; the bare name would be ambiguous here.
QX_COMPONENT(SnapController) {
    r.field("menu", &SnapController::menu)
        .field("btnHolder", &SnapController::btnHolder)
        .field("buttonPrefab", &SnapController::buttonPrefab)
        .field("ifld", &SnapController::ifld)
        .method("AddSnap", static_cast<void (SnapController::*)()>(&SnapController::AddSnap))
        .method("CloseMenu", &SnapController::CloseMenu);
}

namespace {

// A coroutine's arguments live in its frame: values only.
qx::Routine RemoveButtonAfterDelay(qx::Ref<SnapController> menu, float snapVal, float delay) {
    co_await qx::Seconds(delay);
    // The menu may be gone once the wait is over, so the reference is tested only now.
    if (menu) menu->RawRemove(snapVal);
}

// " 0.5\n" gives from = 1 and a last index of 3, hence a length of 3 and "0.5"; text made of
// blanks alone gives an empty string.
std::string Trimmed(const std::string& s) {
    const size_t from = s.find_first_not_of(" \t\r\n");
    if (from == std::string::npos) return {};
    return s.substr(from, s.find_last_not_of(" \t\r\n") - from + 1);
}

} // namespace

void SnapButtonScr::TakeParts() {
    if (!button) button = GetComponent<qx::Button>();
    if (!text)
        if (qx::Transform* first = transform()->GetChild(0))
            text = first->gameObject()->GetComponent<qx::Text>();
}

void SnapButtonScr::Awake() {
    TakeParts();
    if (!button) return;
    button->onClick.AddListener([this] {
        if (SnapController* c = SnapController::instance.get()) c->ClickSnap(snapVal);
    });
    button->onPress.AddListener([this] { RemoveSnap(); });
    button->onRelease.AddListener([this] { CancelRemove(); });
}

void SnapButtonScr::ChangeSnap(float newVal) {
    // TakeParts runs here too, so the label is found even if Awake has not run yet.
    TakeParts();
    snapVal = newVal;
    if (text) text->text = std::string("* ").append(MyFunc::ToString(newVal));
}

void SnapButtonScr::RemoveSnap() {
    if (SnapController* c = SnapController::instance.get()) c->ScheduleRemove(snapVal);
}

void SnapButtonScr::CancelRemove() {
    if (SnapController* c = SnapController::instance.get()) c->CancelScheduledRemove(snapVal);
}

void SnapController::Awake() {
    instance = this;
    for (float step : ConstructorConfig::EC().csm)
        AddSnap(step);
    SortButtons();
}

void SnapController::OnDestroy() {
    // Only the current holder clears the instance, so a newer menu that has taken it over stays
    // reachable.
    if (instance.get() == this) instance = nullptr;
}

void SnapController::AddSnap(float snapFloated) {
    // The negated test also turns away NaN, which compares false with everything and would upset
    // the map's ordering.
    if (!(snapFloated > 0) || buttons.count(snapFloated) || buttonPrefab.empty() || !btnHolder) return;
    qx::GameObject* go = qx::Engine::Current()->Instantiate(buttonPrefab, btnHolder.get());
    if (!go) return;
    go->name = MyFunc::ToString(snapFloated);
    SnapButtonScr* b = go->GetComponent<SnapButtonScr>();
    if (!b) b = go->AddComponent<SnapButtonScr>();
    b->ChangeSnap(snapFloated);
    buttons[snapFloated] = go;
}

void SnapController::AddSnap() {
    if (!ifld) return;
    const std::string typed = Trimmed(ifld->text);
    if (typed.empty()) return;
    const float value = MyFunc::ToFloat(typed);
    ConstructorConfig* config = ConstructorConfig::instance.get();
    if (!config || !config->AddSnap(value, true)) return;
    // The sign is dropped, so an accepted -0.5 makes the button for 0.5.
    AddSnap(std::fabs(value));
    SortButtons();
}

void SnapController::SortButtons() {
    if (!btnHolder) return;
    // The buttons are gathered before any is moved, since SetSiblingIndex reorders the very
    // children this loop walks.
    std::vector<SnapButtonScr*> all;
    for (int i = 0; i < btnHolder->childCount(); ++i)
        if (auto* b = btnHolder->GetChild(i)->gameObject()->GetComponent<SnapButtonScr>()) all.push_back(b);
    std::stable_sort(all.begin(), all.end(), [](const SnapButtonScr* a, const SnapButtonScr* b) {
        return a->SnapVal() > b->SnapVal();
    });
    for (size_t i = 0; i < all.size(); ++i) {
        all[i]->transform()->SetSiblingIndex(static_cast<int>(i));
        if (auto* rt = qx::RectTransform::Of(all[i]->gameObject())) {
            rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 1};
            // With a height of 30 the tops sit at -4, -38 and -72: each row adds the height plus a
            // gap of 4.
            rt->anchoredPosition = {0, -4.f - static_cast<float>(i) * (rt->sizeDelta.y + 4.f)};
        }
    }
}

void SnapController::ClickSnap(float newVal) {
    if (ConInspectorScr* inspector = ConInspectorScr::instance.get()) inspector->ChangeSnap(newVal);
    CloseMenu();
}

void SnapController::CloseMenu() {
    (menu ? menu.get() : gameObject())->SetActive(false);
}

void SnapController::ScheduleRemove(float snapVal) {
    // A second press restarts the delay. Without this the new handle would overwrite the old one,
    // and the older routine could no longer be stopped.
    CancelScheduledRemove(snapVal);
    removalCoroutines[snapVal] =
        StartCoroutine(RemoveButtonAfterDelay(qx::Ref<SnapController>(this), snapVal, REMOVE_DELAY));
}

void SnapController::CancelScheduledRemove(float snapVal) {
    auto it = removalCoroutines.find(snapVal);
    if (it == removalCoroutines.end()) return;
    StopCoroutine(it->second);
    removalCoroutines.erase(it);
}

void SnapController::RawRemove(float snapVal) {
    if (ConstructorConfig* config = ConstructorConfig::instance.get()) config->RemoveSnap(snapVal, true);
    if (auto it = buttons.find(snapVal); it != buttons.end()) {
        if (qx::GameObject* go = it->second.get()) qx::Engine::Current()->Destroy(go);
        buttons.erase(it);
    }
    // The handle is erased without StopCoroutine: when the routine itself got here, this call is
    // its last step.
    removalCoroutines.erase(snapVal);
    if (ConInspectorScr* inspector = ConInspectorScr::instance.get()) inspector->SwipeIfRequired();
}
