/*
 * Steps an index through modeTexts: a click moves it on, rewrites the label and then tells the
 * listeners, while Start shows the starting mode without raising the event.
 */
#include "menus/ModeButtonController.h"

#include "platform/Registry.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

QX_COMPONENT(ModeButtonController) {
    r.field("button", &ModeButtonController::button)
        .field("buttonText", &ModeButtonController::buttonText)
        .field("modeTexts", &ModeButtonController::modeTexts)
        .field("currentMode", &ModeButtonController::currentMode)
        .field("onModeChanged", &ModeButtonController::onModeChanged)
        .method("OnButtonClick", &ModeButtonController::OnButtonClick);
}

void ModeButtonController::Start() {
    // The button may be elsewhere and outlive this component.
    qx::Ref<ModeButtonController> self(this);
    if (button) button->onClick.AddListener([self] {
        if (self) self->OnButtonClick();
    });
    ShowMode();
}

void ModeButtonController::OnButtonClick() {
    if (modeTexts.empty()) return;
    // Wraps at the end: with three texts, mode 2 gives (2 + 1) % 3 = 0. An empty list has to leave
    // before this, as the remainder would divide by zero.
    currentMode = (currentMode + 1) % static_cast<int>(modeTexts.size());
    ShowMode();
    onModeChanged.Invoke(currentMode);
}

void ModeButtonController::ShowMode() {
    const int n = static_cast<int>(modeTexts.size());
    // The range check comes before the cast, since -1 would become a huge index. An index out of
    // range leaves the label as it was.
    if (buttonText && currentMode >= 0 && currentMode < n) buttonText->text = modeTexts[static_cast<size_t>(currentMode)];
}
