/*
 * Sorts a press on a library entry into a tap or a hold. The press arms a delayed TryDelete; a
 * release while that call is still pending cancels it and hands the entry to AddMyItemScr as a
 * click, and a call that fires asks the library about deletion instead. SetText has to run before
 * SetType, because it replaces the whole label and would drop the slash that SetType appends to a
 * folder.
 */
#include "editor/MyObjectButtonScr.h"

#include "editor/AddMyItemScr.h"
#include "foundation/MyConst.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

QX_COMPONENT(MyObjectButtonScr) {
    r.field("text", &MyObjectButtonScr::text)
        .method("MDown", &MyObjectButtonScr::MDown)
        .method("MUp", &MyObjectButtonScr::MUp)
        .method("TryDelete", &MyObjectButtonScr::TryDelete);
}

void MyObjectButtonScr::Awake() {
    image = GetComponent<qx::Graphic>();
    if (!text) text = GetComponentInChildren<qx::Text>(true);
    if (auto* b = GetComponent<qx::Button>()) {
        b->onPress.AddListener([this] { MDown(); });
        b->onRelease.AddListener([this] { MUp(); });
    }
}

void MyObjectButtonScr::MDown() {
    flag = false;
    Invoke("TryDelete", HOLD);
}

void MyObjectButtonScr::MUp() {
    // A release counts as a tap only while TryDelete is pending, so one with no press before it
    // does nothing. This is read before CancelInvoke, after which every release would look held.
    const bool held = flag || !IsInvoking("TryDelete");
    CancelInvoke("TryDelete");
    if (!held) click();
}

void MyObjectButtonScr::click() {
    if (AddMyItemScr* library = AddMyItemScr::instance.get()) library->Click(this);
}

void MyObjectButtonScr::TryDelete() {
    flag = true;
    if (AddMyItemScr* library = AddMyItemScr::instance.get()) library->SureDelete(id, type);
}

void MyObjectButtonScr::SetSelect(bool on) {
    if (!image) image = GetComponent<qx::Graphic>();
    if (image) image->color = on ? MyConst::CON_SELECT_COLOR : MyConst::MAIN_UI_COLOR;
}

void MyObjectButtonScr::SetType(int t) {
    type = t;
    if (!text) text = GetComponentInChildren<qx::Text>(true);
    // A folder reads as one: its name ends with a slash.
    if (text && type == 1 && (text->text.empty() || text->text.back() != '/')) text->text += "/";
}

void MyObjectButtonScr::SetText(const std::string& label, const std::string& fullPath) {
    id = label;
    path = fullPath;
    if (!text) text = GetComponentInChildren<qx::Text>(true);
    if (text) text->text = label;
}
