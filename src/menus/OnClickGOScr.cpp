/*
 * Turns a button click into visibility changes: one component works on up to three chosen objects,
 * the other on its own parent.
 */
#include "menus/OnClickGOScr.h"

#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/ui/Selectable.h"

QX_COMPONENT(OnClickGOScr) {
    r.field("enable", &OnClickGOScr::enable)
        .field("disable", &OnClickGOScr::disable)
        .field("change", &OnClickGOScr::change)
        .method("click", &OnClickGOScr::click);
}

QX_COMPONENT(OnClickCloseGOScr) {
    r.method("click", &OnClickCloseGOScr::click);
}

void OnClickGOScr::Awake() {
    if (auto* button = GetComponent<qx::Button>()) button->onClick.AddListener([this] { click(); });
}

// The order settles overlaps: an object in both change and enable ends shown, one in disable ends
// hidden.
void OnClickGOScr::click() {
    if (change) change->SetActive(!change->activeSelf());
    if (enable) enable->SetActive(true);
    if (disable) disable->SetActive(false);
}

void OnClickCloseGOScr::Awake() {
    if (auto* button = GetComponent<qx::Button>()) button->onClick.AddListener([this] { click(); });
}

void OnClickCloseGOScr::click() {
    // Without a parent the click does nothing.
    if (qx::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
}
