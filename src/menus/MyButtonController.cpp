/*
 * Writes a button's caption and passes its selected state to the scene through one of two events;
 * no state is kept, so a repeated SetSelected(true) invokes onSelected again.
 */
#include "menus/MyButtonController.h"

#include "platform/Registry.h"
#include "platform/ui/Text.h"

QX_COMPONENT(MyButtonController) {
    r.field("text", &MyButtonController::text)
        .field("onSelected", &MyButtonController::onSelected)
        .field("onDeselected", &MyButtonController::onDeselected)
        .method("SetText", &MyButtonController::SetText)
        .method("SetSelected", &MyButtonController::SetSelected);
}

void MyButtonController::SetText(const std::string& value) {
    if (text) text->text = value;
}

// Without a label the answer is an empty string.
std::string MyButtonController::GetText() const {
    return text ? text->text : std::string();
}

void MyButtonController::SetSelected(bool value) {
    if (value) onSelected.Invoke();
    else onDeselected.Invoke();
}
