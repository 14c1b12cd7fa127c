/*
 * Checks text entry through a focused InputField and through the ScreenKeyboard that takes typing
 * away from it. The fixture builds one field with a label and a hint and records its change and
 * end events; tests focus it with a tap, type through Run, and compare text, caret, events and
 * drawing. The order matters: without focus the typed input does not reach the field.
 */
#include <optional>
#include <variant>

#include "UiFixture.h"

#include "platform/ui/InputField.h"
#include "platform/ui/ScreenKeyboard.h"

using namespace qx;

namespace {
// One frame of typing: text, or a key pressed and released.
using Op = std::variant<std::string, KeyCode>;
} // namespace

class InputFieldTest : public UiTest {
protected:
    // The field covers x 50 to 350 and y 280 to 320. Label and hint are placed from its lower left
    // corner, so (150,20) with the same size makes them cover it exactly.
    InputFieldTest() {
        field = Widget<InputField>("field", {200, 300}, {300, 40});
        label = Widget<Text>("label", {150, 20}, {300, 40}, field->gameObject());
        hint = Widget<Text>("hint", {150, 20}, {300, 40}, field->gameObject());
        field->textComponent = label;
        field->placeholder = hint;
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
    }
    // Each entry gets a frame of its own, so the result of one is in place before the next is
    // read. A key goes down and up before the same step, which keeps it from being held into the
    // next entry.
    void Run(const std::vector<Op>& ops) {
        for (auto& op : ops) {
            if (auto* s = std::get_if<std::string>(&op)) Input::FeedText(*s);
            else {
                Input::FeedKey(std::get<KeyCode>(op), true);
                Input::FeedKey(std::get<KeyCode>(op), false);
            }
            engine.Step();
        }
    }
    InputField* field;
    Text* label;
    Text* hint;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, EditingFollowsTheContentTypeAndTheLimitInCodePoints) {
    const KeyCode BS = KeyCode::Backspace, L = KeyCode::LeftArrow, Del = KeyCode::Delete, Home = KeyCode::Home;
    struct Case {
        const char* name;
        ContentType type;
        // Zero means no limit.
        int limit;
        LineType lines;
        std::vector<Op> ops;
        const char* text;
        // Counted in code points, not bytes: after "при" and a backspace it is 2, though the text
        // takes four bytes.
        int caret;
    };
    // In "caret moves", abc with two steps left stands after a; backspace leaves bc, x makes xbc,
    // End and one step left stand before c, and Delete leaves xb with the caret at 2. In "integer
    // sign only first", the second minus is refused, and so is the 7 typed in front of the sign,
    // so -5 remains with the caret at 0. In "malformed bytes dropped", only the broken lead byte
    // goes and the bracket after it stays.
    const std::vector<Case> cases = {
        {"plain", ContentType::Standard, 0, LineType::SingleLine, {"héllo", BS}, "héll", 4},
        {"cyrillic backspace", ContentType::Standard, 0, LineType::SingleLine, {"при", BS}, "пр", 2},
        {"four-byte backspace", ContentType::Standard, 0, LineType::SingleLine, {"a😀", BS, BS, BS}, "", 0},
        {"caret moves", ContentType::Standard, 0, LineType::SingleLine, {"abc", L, L, BS, "x", KeyCode::End, L, Del}, "xb", 2},
        {"delete at the end does nothing", ContentType::Standard, 0, LineType::SingleLine, {"ab", Del}, "ab", 2},
        {"malformed bytes dropped", ContentType::Standard, 0, LineType::SingleLine, {"a\xFF\xC3(b"}, "a(b", 3},
        {"control characters dropped", ContentType::Standard, 0, LineType::SingleLine, {"a\tb\x01"}, "ab", 2},
        {"limit", ContentType::Standard, 3, LineType::SingleLine, {"abcdef"}, "abc", 3},
        {"limit counts code points", ContentType::Standard, 3, LineType::SingleLine, {"пр👍x"}, "пр👍", 3},
        {"room again after backspace", ContentType::Standard, 2, LineType::SingleLine, {"ab", BS, "yz"}, "ay", 2},
        {"integer", ContentType::IntegerNumber, 0, LineType::SingleLine, {"-12-3a4"}, "-1234", 5},
        {"integer sign only first", ContentType::IntegerNumber, 0, LineType::SingleLine, {"5", Home, "-", "-", Home, "7"}, "-5", 0},
        {"decimal", ContentType::DecimalNumber, 0, LineType::SingleLine, {"-1.5.2,7"}, "-1.527", 6},
        {"decimal comma", ContentType::DecimalNumber, 0, LineType::SingleLine, {"3,14"}, "3.14", 4},
        {"alphanumeric", ContentType::Alphanumeric, 0, LineType::SingleLine, {"ab c-1é"}, "abc1", 4},
        {"multi-line return", ContentType::Standard, 0, LineType::MultiLine, {"a", KeyCode::Return, "b"}, "a\nb", 3},
    };
    for (auto& c : cases) {
        // Emptied before the new type and limit are set, so text left by the last case is never
        // held against rules it was not typed under.
        field->SetTextWithoutNotify("");
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->lineType = c.lines;
        Tap({200, 300});
        ASSERT_TRUE(field->isFocused()) << c.name;
        Run(c.ops);
        EXPECT_EQ(field->text, c.text) << c.name;
        EXPECT_EQ(field->caretPosition(), c.caret) << c.name;
        EXPECT_EQ(label->text, c.text) << c.name;
        // The hint shows exactly when the field is empty, even while it has the focus.
        EXPECT_EQ(hint->enabled(), std::string(c.text).empty()) << c.name;
        Tap({700, 500});  // elsewhere: the edit ends
        EXPECT_FALSE(field->isFocused()) << c.name;
    }
}

TEST_F(InputFieldTest, ReturnEndsTheEditOnceAndTypingStops) {
    EXPECT_FALSE(InputField::keyboardRequested());
    Tap({200, 300});
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), field->gameObject());
    EXPECT_TRUE(InputField::keyboardRequested());
    // Return ends the edit, so the text fed in the next frame has no field to go to.
    Run({"ab", "c", KeyCode::Return, "ignored"});
    EXPECT_EQ(field->text, "abc");
    // One event for each frame of typing, not one for each character: "ab" arrives as a single
    // change.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(InputField::keyboardRequested());
    // The edit is already over, so a tap elsewhere must not report its end a second time.
    Tap({700, 500});
    EXPECT_EQ(ended.size(), 1u);

    // Focus again; tapping elsewhere ends the edit too.
    Tap({200, 300});
    // The caret is at the end when the field regains focus, so d makes abcd.
    Run({"d"});
    Tap({700, 500});
    EXPECT_EQ(ended, (std::vector<std::string>{"abc", "abcd"}));

    // Not interactable, read-only: no focus.
    field->interactable = false;
    Tap({200, 300});
    EXPECT_FALSE(field->isFocused());
    field->interactable = true;
    field->readOnly = true;
    Tap({200, 300});
    Run({"x"});
    EXPECT_EQ(field->text, "abcd");
}

TEST_F(InputFieldTest, SetTextObeysTheSameRulesAndPasswordsShowAsterisks) {
    field->contentType = ContentType::IntegerNumber;
    field->characterLimit = 4;
    // The letters are filtered out before the limit counts: 12345 is left and cut to 1234. Cutting
    // to four characters first would have left only 12.
    field->SetText("12ab345");
    EXPECT_EQ(field->text, "1234");
    EXPECT_EQ(changes, (std::vector<std::string>{"1234"}));
    field->SetText("1234");  // unchanged: no event
    EXPECT_EQ(changes.size(), 1u);
    field->contentType = ContentType::Password;
    field->characterLimit = 0;
    field->SetText("пароль");
    // The label is compared after a frame, which lets the field pass its masked text on. Six
    // Cyrillic letters give six asterisks, although they take twelve bytes.
    engine.Step();
    EXPECT_EQ(label->text, "******");
    EXPECT_FALSE(label->richText);
}

TEST_F(InputFieldTest, TheCaretStandsAfterTheTextBeforeItAndBlinks) {
    // Finds the caret in the draw list as a plain rectangle one unit wide; no value means that it
    // is not drawn in this frame.
    auto caret = [&]() -> std::optional<qx::Rect> {
        for (auto& c : Drawn())
            if (c.kind == ScreenDrawCommand::Kind::Rect && c.rect.width == 1.f) return c.rect;
        return std::nullopt;
    };
    field->GetComponent<Image>()->SetEnabled(false);  // only the label and the caret draw rectangles
    Tap({200, 300});
    // One step left of the end puts the caret between the last two letters, so its x is the
    // label's left edge plus the measured width of "héll".
    Run({"héllo", KeyCode::LeftArrow});
    auto at = caret();
    ASSERT_TRUE(at.has_value());
    // The label box runs from x 50 and its top is at 320.
    EXPECT_FLOAT_EQ(at->x, 50.f + TextMetrics::Measure("héll", 14.f).x);
    // The caret is as tall as the 14-unit text and hangs from the top of the label, so its lower
    // edge is at 306.
    EXPECT_FLOAT_EQ(at->y, 320.f - 14.f);
    // After 35 frames the caret is in the hidden part of its blink, and 30 more bring it back.
    engine.RunFrames(35);
    EXPECT_FALSE(caret().has_value());
    engine.RunFrames(30);
    EXPECT_TRUE(caret().has_value());
    // Losing the focus removes the caret altogether.
    Tap({700, 500});
    EXPECT_FALSE(caret().has_value());
}

TEST_F(InputFieldTest, AnOpenScreenKeyboardTakesTheTypingUntilReturn) {
    EXPECT_FALSE(ScreenKeyboard::requested());
    Tap({200, 300});  // a focused field waits while the keyboard is open
    // The last argument limits the text to three characters.
    auto kb = ScreenKeyboard::Open("", false, 3);
    EXPECT_TRUE(ScreenKeyboard::requested());
    // Backspace leaves a, and the next entry is cut at the limit to give aвx. Return closes the
    // keyboard, so "late" goes to the field, which kept its focus and received nothing until then.
    Run({"ab", KeyCode::Backspace, "вxyz", KeyCode::Return, "late"});
    EXPECT_EQ(kb->status(), ScreenKeyboard::Status::Done);
    EXPECT_EQ(kb->text, "aвx");
    EXPECT_EQ(field->text, "late");
    EXPECT_EQ(ScreenKeyboard::current(), nullptr);

    auto first = ScreenKeyboard::Open("12");
    // Only one keyboard can be open: opening the second cancels the first, whose handle can still
    // be read and keeps its text.
    auto second = ScreenKeyboard::Open();
    EXPECT_EQ(first->status(), ScreenKeyboard::Status::Canceled);
    // Escape cancels but does not undo: the 9 typed before it stays in the text.
    Run({"9", KeyCode::Escape});
    EXPECT_EQ(second->status(), ScreenKeyboard::Status::Canceled);
    EXPECT_EQ(second->text, "9");
    EXPECT_EQ(first->text, "12");
}
