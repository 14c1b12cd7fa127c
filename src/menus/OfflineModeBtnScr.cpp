/*
 * Shows the offline setting as text and gives a button a pressed look that outlasts the press. One
 * label refreshes from MyConst::WANT_OFFLINE at each enable, while the other changes only when its
 * setText is called. The button swaps its first two children on press, and a delayed goback swaps
 * them again.
 */
#include "menus/OfflineModeBtnScr.h"

#include "foundation/MyConst.h"
#include "platform/Localization.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

QX_COMPONENT(OfflineModeBtnScr) {
    r.field("tmp", &OfflineModeBtnScr::tmp).method("setText", &OfflineModeBtnScr::setText);
}

QX_COMPONENT(OfflineBtnScr) {
    r.field("timer", &OfflineBtnScr::timer)
        .method("down", &OfflineBtnScr::down)
        .method("up", &OfflineBtnScr::up)
        .method("goback", &OfflineBtnScr::goback);
}

QX_COMPONENT(OfflineModeText) {
    r.method("setText", &OfflineModeText::setText);
}

void OfflineModeBtnScr::OnEnable() {
    setText(MyConst::WANT_OFFLINE);
}

// Changes the wording only; the setting itself is not written here.
void OfflineModeBtnScr::setText(bool offline) {
    if (tmp) tmp->text = qx::Localization::GetText(offline ? "menu_offline_on" : "menu_offline_off");
}

void OfflineBtnScr::Awake() {
    if (qx::Transform* a = transform()->GetChild(0)) go1 = a->gameObject();
    if (qx::Transform* b = transform()->GetChild(1)) go2 = b->gameObject();
    if (auto* button = GetComponent<qx::Button>()) {
        button->onPress.AddListener([this] { down(); });
        button->onRelease.AddListener([this] { up(); });
    }
}

void OfflineBtnScr::down() {
    // With a timer of 1, a release followed by a press half a second later would otherwise lose
    // its pressed look while still held.
    CancelInvoke("goback");
    if (go1) go1->SetActive(false);
    if (go2) go2->SetActive(true);
}

void OfflineBtnScr::up() {
    Invoke("goback", timer);
}

void OfflineBtnScr::goback() {
    if (go1) go1->SetActive(true);
    if (go2) go2->SetActive(false);
}

void OfflineModeText::setText(bool on) {
    if (auto* label = GetComponent<qx::Text>()) label->text = on ? "Offline mode\nON" : "Offline mode\nOFF";
}
