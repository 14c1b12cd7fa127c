/*
 * Turns the characters typed in a frame into an editable line held in inputText. Update passes
 * them to HandleInput, which appends, deletes, sends or clears, and UpdateDisplay then copies the
 * line to its label and shows the placeholder only while the line is empty. Typing is taken only
 * while isInputActive is set.
 */
#include "menus/ChatInputManager.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

QX_COMPONENT(ChatInputManager) {
    r.field("displayText", &ChatInputManager::displayText)
        .field("placeholderText", &ChatInputManager::placeholderText)
        .field("OnMessageSent", &ChatInputManager::OnMessageSent)
        .method("StartTextInput", &ChatInputManager::StartTextInput)
        .method("SendMessage", &ChatInputManager::SendMessage)
        .method("ClearInput", &ChatInputManager::ClearInput)
        .method("SetActive", &ChatInputManager::SetActive);
}

void ChatInputManager::Awake() {
    // Inactive unless the scene turns the line on.
    if (displayText) displayText->gameObject()->SetActive(false);
    if (placeholderText) placeholderText->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

void ChatInputManager::Start() {
    // Undoes the hiding done in Awake. The placeholder is left to UpdateDisplay, which decides by
    // the line's content.
    if (displayText) displayText->gameObject()->SetActive(true);
    StartTextInput();
    UpdateDisplay();
}

void ChatInputManager::StartTextInput() {
    isInputActive = true;
    if (placeholderText) placeholderText->text = "Введите сообщение...";
}

void ChatInputManager::UpdateDisplay() {
    if (displayText) displayText->text = inputText;
    if (placeholderText) placeholderText->gameObject()->SetActive(inputText.empty());
}

void ChatInputManager::Update() {
    if (!isInputActive) return;
    HandleInput(qx::Input::inputString());
}

void ChatInputManager::HandleInput(const std::string& typed) {
    for (size_t i = 0; i < typed.size();) {
        // Steps by whole UTF-8 sequences, so a multi-byte letter is added complete. The minimum of
        // 1 keeps the loop moving if the length comes back as 0.
        const size_t n = std::max<size_t>(1, qx::utf8::SequenceLength(typed, i));
        const unsigned char c = static_cast<unsigned char>(typed[i]);
        if (c == 8) {
            // Backspace cuts from the start of the last code point, so a two-byte Cyrillic letter
            // goes as one.
            if (!inputText.empty()) inputText.erase(qx::utf8::Previous(inputText, inputText.size()));
        } else if (c == 10 || c == 13) {
            SendMessage();
        } else if (c == 27) {
            ClearInput();
        } else if (c >= 0x20 && c != 0x7F && qx::utf8::CodePointCount(inputText) < MAX_LENGTH) {
            // The limit counts code points, not bytes: 200 Cyrillic letters fit although they take
            // 400 bytes. Beyond it characters are dropped, while Backspace, Return and Escape
            // still work.
            inputText += typed.substr(i, n);
        }
        i += n;
        UpdateDisplay();
    }
}

void ChatInputManager::SendMessage() {
    const auto* ws = " \t\r\n";
    const size_t b = inputText.find_first_not_of(ws);
    // A line of nothing but whitespace is neither sent nor cleared.
    if (b == std::string::npos) return;
    // Both positions are inclusive, hence the + 1: for " hi " they are 1 and 2, which gives a
    // length of 2.
    const std::string line = inputText.substr(b, inputText.find_last_not_of(ws) - b + 1);
    OnMessageSent.Invoke(line);
    qx::Log::Debug("Отправлено сообщение: " + line);
    inputText.clear();
    UpdateDisplay();
}

void ChatInputManager::ClearInput() {
    inputText.clear();
    UpdateDisplay();
}
