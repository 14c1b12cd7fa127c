#pragma once
#include <string>

#include "foundation/MyEvents.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Text;
}

// The keyboard chat line: typed characters fill the line, Return sends it trimmed, Escape clears it.
class ChatInputManager : public qx::Component {
public:
    static constexpr size_t MAX_LENGTH = 200;

    qx::Ref<qx::Text> displayText, placeholderText;
    std::string inputText;
    bool isInputActive = false;
    MyStringEvent OnMessageSent;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartTextInput();
    void UpdateDisplay();
    void HandleInput(const std::string& typed);
    void SendMessage();
    void ClearInput();
    void SetActive(bool on) { isInputActive = on; }
    const std::string& GetCurrentInput() const { return inputText; }
};
