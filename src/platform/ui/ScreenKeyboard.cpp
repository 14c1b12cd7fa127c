/*
 * Keeps at most one open keyboard in a shared state and feeds it the typed text and keys of each
 * frame. Open replaces the current keyboard, Pump edits its text, and Close settles its status and
 * lets go of the shared reference. The caller's own reference stays valid after that, so the final
 * text and status can still be read. Two frame stamps record when Pump last ran and when a
 * keyboard last took the typing.
 */
#include "platform/ui/ScreenKeyboard.h"

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Utf8.h"

namespace qx {

namespace {
struct KeyboardState {
    std::shared_ptr<ScreenKeyboard> open;
    // Frames are counted per engine: remember whose.
    std::pair<const Engine*, int64_t> pumped{nullptr, -1}, took{nullptr, -1};
};
std::pair<const Engine*, int64_t> Now() { return {Engine::Current(), Time::frameCount}; }
KeyboardState& K() {
    static KeyboardState k;
    return k;
}
} // namespace

std::shared_ptr<ScreenKeyboard> ScreenKeyboard::Open(std::string text, bool multiline, int characterLimit) {
    auto& k = K();
    if (k.open) k.open->Close(Status::Canceled);
    auto kb = std::make_shared<ScreenKeyboard>();
    kb->text = utf8::Sanitize(text);
    kb->multiline = multiline;
    kb->characterLimit = characterLimit;
    k.open = kb;
    // Typing of the frame that opened it was meant for something else.
    k.pumped = Now();
    return kb;
}

ScreenKeyboard* ScreenKeyboard::current() { return K().open.get(); }

// Compares stamps instead of looking for an open keyboard, so it stays true for the rest of the
// frame in which Return or Escape closed it.
bool ScreenKeyboard::tookTyping() { return K().took == Now(); }

bool ScreenKeyboard::requested() { return current() != nullptr || InputField::keyboardRequested(); }

void ScreenKeyboard::Close(Status how) {
    // The first close decides: a keyboard already Done can't turn into Canceled later.
    if (state != Status::Visible) return;
    // Visible is no way to end, so it counts as a cancel.
    state = how == Status::Visible ? Status::Canceled : how;
    auto& k = K();
    if (k.open.get() == this) k.open.reset();
}

void ScreenKeyboard::Pump() {
    auto& k = K();
    if (k.pumped == Now()) return;
    k.pumped = Now();
    // A reference of its own, because Close drops the shared one while this function is still
    // using the keyboard.
    std::shared_ptr<ScreenKeyboard> kb = k.open;
    if (!kb) return;
    k.took = Now();
    const std::string typed = utf8::Sanitize(Input::inputString());
    for (size_t i = 0; i < typed.size(); i = utf8::Next(typed, i)) {
        uint32_t cp = utf8::Decode(typed, i);
        // Control characters are dropped here; Backspace, Return and Escape are handled as keys
        // below.
        if (cp < 0x20 || cp == 0x7F) continue;
        if (kb->characterLimit > 0 && utf8::CodePointCount(kb->text) >= static_cast<size_t>(kb->characterLimit)) break;
        utf8::Append(kb->text, cp);
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && !kb->text.empty())
        kb->text.erase(utf8::Previous(kb->text, kb->text.size()));
    if (Input::GetKeyDown(KeyCode::Return)) {
        if (kb->multiline) kb->text += '\n';
        else kb->Close(Status::Done);
    }
    if (Input::GetKeyDown(KeyCode::Escape)) kb->Close(Status::Canceled);
}

} // namespace qx
