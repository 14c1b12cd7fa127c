/*
 * Edits one line or block of text from the keyboard. Typed, set and pasted-in values pass the same
 * test, Accepts, one code point at a time. Focus normally follows the event system's selection:
 * activating or deactivating changes the selection, and OnSelect or OnDeselect then starts or ends
 * the edit. The caret is a byte offset inside and a code point index outside. Edits reach the
 * label through ShowText before listeners are told.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/render/ScreenDrawList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenKeyboard.h"
#include "platform/ui/Utf8.h"

namespace qx {

QX_COMPONENT(InputField) {
    r.base<Selectable>()
        .field("text", &InputField::text)
        .field("characterLimit", &InputField::characterLimit)
        .field("contentType", &InputField::contentType)
        .field("lineType", &InputField::lineType)
        .field("readOnly", &InputField::readOnly)
        .field("showKeyboard", &InputField::showKeyboard)
        .field("textComponent", &InputField::textComponent)
        .field("placeholder", &InputField::placeholder)
        .field("onValueChanged", &InputField::onValueChanged)
        .field("onEndEdit", &InputField::onEndEdit)
        .method("SetText", &InputField::SetText)
        .method("ActivateInputField", &InputField::ActivateInputField)
        .method("DeactivateInputField", &InputField::DeactivateInputField);
}

namespace {
// The field that last took focus, shared by all fields and cleared when that field ends its edit
// or is disabled.
Ref<InputField>& FocusedRef() {
    static Ref<InputField> f;
    return f;
}
bool IsDigit(uint32_t cp) { return cp >= '0' && cp <= '9'; }
} // namespace

InputField* InputField::Focused() { return FocusedRef().get(); }
bool InputField::keyboardRequested() {
    InputField* f = Focused();
    return f && f->showKeyboard && f->isActiveAndEnabled();
}

// Judges one code point against the text as it stands before insertion; `at` is a byte offset.
bool InputField::Accepts(const std::string& cur, size_t at, uint32_t cp) const {
    if (cp < 0x20 || cp == 0x7F) return cp == '\n' && lineType == LineType::MultiLine && contentType == ContentType::Standard;
    // Counts code points, not bytes, so a two-byte "é" uses one place.
    if (characterLimit > 0 && utf8::CodePointCount(cur) >= static_cast<size_t>(characterLimit)) return false;
    bool minusFirst = !cur.empty() && cur[0] == '-';
    switch (contentType) {
    case ContentType::Standard:
    case ContentType::Password: return true;
    case ContentType::Alphanumeric:
        return IsDigit(cp) || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    case ContentType::IntegerNumber:
        if (cp == '-') return at == 0 && !minusFirst;
        // Nothing may go in front of a sign: with "-5" and the caret at 0 a "3" is refused, while
        // at 1 it gives "-35".
        return IsDigit(cp) && !(at == 0 && minusFirst);
    case ContentType::DecimalNumber:
        if (cp == '-') return at == 0 && !minusFirst;
        if (at == 0 && minusFirst) return false;  // nothing before the sign
        if (cp == '.') return cur.find('.') == std::string::npos;
        return IsDigit(cp);
    }
    return false;
}

// Rebuilds the value as if typed at the end of an empty field, so each code point is judged
// against what was kept so far. As a decimal, "1,5x" becomes "1.5"; as an integer, "12-3" becomes
// "123".
std::string InputField::Filtered(std::string_view value) const {
    std::string clean = utf8::Sanitize(value), out;
    for (size_t i = 0; i < clean.size(); i = utf8::Next(clean, i)) {
        uint32_t cp = utf8::Decode(clean, i);
        if (contentType == ContentType::DecimalNumber && cp == ',') cp = '.';
        if (Accepts(out, out.size(), cp)) utf8::Append(out, cp);
    }
    return out;
}

void InputField::SetText(std::string_view value) {
    std::string next = Filtered(value);
    // Compared after filtering: setting "12a" on an integer field that holds "12" moves no caret
    // and fires no event.
    if (next == text) return;
    text = std::move(next);
    caret = text.size();
    ShowText();
    onValueChanged.Invoke(text);
}

// Unlike SetText, puts the caret at the end even when the text is unchanged.
void InputField::SetTextWithoutNotify(std::string_view value) {
    text = Filtered(value);
    caret = text.size();
    ShowText();
}

int InputField::caretPosition() const {
    // `text` is public and may have been shortened since the caret was set, hence the clamp. In
    // "né" a caret at byte 3 is position 2.
    return static_cast<int>(utf8::CodePointCount(std::string_view(text).substr(0, std::min(caret, text.size()))));
}

void InputField::SetCaretPosition(int cp) { caret = utf8::OffsetOf(text, cp < 0 ? 0 : static_cast<size_t>(cp)); }

// Changes only the text and the caret. Callers refresh the label and notify, so several characters
// typed in one frame make one event.
bool InputField::Insert(uint32_t cp) {
    if (contentType == ContentType::DecimalNumber && cp == ',') cp = '.';
    if (!Accepts(text, caret, cp)) return false;
    std::string bytes;
    utf8::Append(bytes, cp);
    text.insert(caret, bytes);
    caret += bytes.size();
    return true;
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || readOnly) return;
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject()) {
        es->SetSelectedGameObject(gameObject());  // comes back through OnSelect
        // OnSelect has already started the edit. The lines below serve the cases with no event
        // system, or with this field already selected but not being edited.
        if (focused) return;
    }
    focused = true;
    FocusedRef() = this;
    caret = text.size();
    lastEdit = Time::unscaledTime;
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);  // comes back through OnDeselect
    // If OnDeselect ended the edit, `focused` is already false and onEndEdit does not fire twice.
    if (focused) EndEdit();
}

void InputField::EndEdit() {
    // Cleared before the event, so a listener may deactivate the field again without effect, or
    // activate it afresh.
    focused = false;
    if (FocusedRef().get() == this) FocusedRef().reset();
    onEndEdit.Invoke(text);
}

void InputField::OnSelect() {
    // A read-only field can still be selected, but no edit starts.
    if (!IsInteractable() || readOnly || focused) return;
    focused = true;
    FocusedRef() = this;
    caret = text.size();
    lastEdit = Time::unscaledTime;
}

void InputField::OnDeselect() {
    if (focused) EndEdit();
}

void InputField::OnPointerClick(PointerEventData&) {
    // The press normally selected the field already; this catches one that was selected without
    // being edited.
    if (!focused) ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Hidden mid-edit: the focus goes quietly.
    focused = false;
    // onEndEdit is not fired on this path.
    if (FocusedRef().get() == this) FocusedRef().reset();
}

void InputField::Update() {
    // An open on-screen keyboard takes the typing for itself.
    if (!focused || ScreenKeyboard::current() || ScreenKeyboard::tookTyping()) return;
    // Code outside may have shortened `text` since the last frame.
    if (caret > text.size()) caret = text.size();
    size_t caretBefore = caret;
    bool changed = false;
    const std::string typed = utf8::Sanitize(Input::inputString());
    // Typed characters go in before the editing keys are handled, so a Backspace in the same frame
    // removes the last of them.
    for (size_t i = 0; i < typed.size(); i = utf8::Next(typed, i)) changed |= Insert(utf8::Decode(typed, i));
    if (Input::GetKeyDown(KeyCode::Backspace) && caret > 0) {
        size_t from = utf8::Previous(text, caret);
        // Removes every byte of the code point before the caret, two for "é", keeping the text
        // valid UTF-8.
        text.erase(from, caret - from);
        caret = from;
        changed = true;
    }
    if (Input::GetKeyDown(KeyCode::Delete) && caret < text.size()) {
        text.erase(caret, utf8::Next(text, caret) - caret);
        changed = true;
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow)) caret = utf8::Previous(text, caret);
    if (Input::GetKeyDown(KeyCode::RightArrow)) caret = utf8::Next(text, caret);
    if (Input::GetKeyDown(KeyCode::Home)) caret = 0;
    if (Input::GetKeyDown(KeyCode::End)) caret = text.size();
    // Moving the caret also restarts the blink.
    if (changed || caret != caretBefore) lastEdit = Time::unscaledTime;
    if (changed) {
        ShowText();
        onValueChanged.Invoke(text);
    }
    // Comes after the change event, so listeners get the final text through onValueChanged before
    // onEndEdit.
    if (Input::GetKeyDown(KeyCode::Return)) {
        if (lineType == LineType::MultiLine) {
            if (Insert('\n')) {
                ShowText();
                onValueChanged.Invoke(text);
            }
        } else {
            DeactivateInputField();
        }
    }
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    // Repeated each frame so that direct writes to `text` reach the label and the placeholder.
    ShowText();
}

void InputField::ShowText() {
    if (Text* t = textComponent.get()) {
        t->richText = false;  // what the player types is shown as typed
        t->text = Shown();
    }
    if (Graphic* p = placeholder.get(); p && p->enabled() != text.empty()) p->SetEnabled(text.empty());
}

std::string InputField::Shown() const {
    // One asterisk per code point keeps caret positions the same in the text and in what is shown.
    return contentType == ContentType::Password ? std::string(utf8::CodePointCount(text), '*') : text;
}

void InputField::PopulateOverlay(UIPaint& paint) {
    Text* t = textComponent.get();
    if (!focused || !t || !t->isActiveAndEnabled()) return;
    // Blinks, and shows at once after every change so typing is never lost from sight.
    if (std::fmod(Time::unscaledTime - lastEdit, 1.0) >= 0.5) return;
    // Placed on one line by the label's alignment: after the code points before the caret.
    std::string shown = Shown();
    float px = t->pixelSize();
    Rect box = t->rectTransform()->ScreenRect();
    float full = TextMetrics::Measure(shown, px).x;
    // The code point index is converted to an offset in `shown`, because the byte caret belongs to
    // `text`: for a password "né" the caret is at byte 3, but the label holds just two asterisks.
    float before = TextMetrics::Measure(std::string_view(shown).substr(0, utf8::OffsetOf(shown, caretPosition())), px).x;
    int a = static_cast<int>(t->alignment);
    // Alignment is read as a grid of three columns and three rows: the remainder gives left,
    // centre, right and the quotient top, middle, bottom. A value of 5 is right (5 % 3 = 2) and
    // middle (5 / 3 = 1).
    float x = box.x + (a % 3 == 1 ? (box.width - full) * 0.5f : a % 3 == 2 ? box.width - full : 0.f) + before;
    float y = a / 3 == 0 ? box.y + box.height - px : a / 3 == 1 ? box.y + (box.height - px) * 0.5f : box.y;
    float ppu = t->rectTransform()->PixelsPerUnit().x;
    // One canvas unit wide, but never thinner than a pixel.
    paint.list.FillRect({x, y, std::max(1.f, ppu), px}, paint.Faded(t->DrawColor()));
}

} // namespace qx

QX_FIELD_TYPE(qx::ContentType);
QX_FIELD_TYPE(qx::LineType);
