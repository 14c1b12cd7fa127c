#pragma once
#include <string>
#include <vector>

#include "foundation/MyEvents.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Button;
class Text;
} // namespace qx

// A button that cycles through numbered modes, showing each mode's text and telling the scene.
class ModeButtonController : public qx::Component {
public:
    qx::Ref<qx::Button> button;
    qx::Ref<qx::Text> buttonText;
    std::vector<std::string> modeTexts{"Mode 0", "Mode 1", "Mode 2"};
    int currentMode = 0;
    MyIntEvent onModeChanged;

    void Start() override;
    void OnButtonClick();

private:
    void ShowMode();
};
