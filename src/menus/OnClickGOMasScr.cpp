/*
 * Switches three lists of objects from a button click, the Escape key or SetBool, all of which end
 * in click.
 */
#include "menus/OnClickGOMasScr.h"

#include "platform/Input.h"
#include "platform/Registry.h"
#include "platform/ui/Selectable.h"

QX_COMPONENT(OnClickGOMasScr) {
    r.field("change", &OnClickGOMasScr::change)
        .field("enable", &OnClickGOMasScr::enable)
        .field("disable", &OnClickGOMasScr::disable)
        .field("AddOnAwake", &OnClickGOMasScr::AddOnAwake)
        .field("keyCode", &OnClickGOMasScr::keyCode)
        .method("click", &OnClickGOMasScr::click)
        .method("SetBool", &OnClickGOMasScr::SetBool);
}

void OnClickGOMasScr::Awake() {
    // AddOnAwake governs the button only; Escape is polled in Update whatever its value.
    if (!AddOnAwake) return;
    if (auto* button = GetComponent<qx::Button>()) button->onClick.AddListener([this] { click(true); });
}

void OnClickGOMasScr::Update() {
    if (keyCode == escape && qx::Input::GetKeyDown(qx::KeyCode::Escape)) click(true);
}

// The last list to touch an object wins: one in both enable and disable ends hidden after
// click(true).
void OnClickGOMasScr::click(bool value) {
    for (const auto& go : change)
        if (go) go->SetActive(!go->activeSelf());
    for (const auto& go : enable)
        if (go) go->SetActive(value);
    for (const auto& go : disable)
        if (go) go->SetActive(!value);
}
