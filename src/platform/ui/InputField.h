#pragma once
#include <string>

#include "platform/render/RenderTypes.h"

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace qx {

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
inline constexpr std::pair<ContentType, const char*> kContentTypeNames[] = {{ContentType::Standard, "Standard"}, {ContentType::IntegerNumber, "IntegerNumber"}, {ContentType::DecimalNumber, "DecimalNumber"}, {ContentType::Alphanumeric, "Alphanumeric"}, {ContentType::Password, "Password"}};
inline void to_json(nlohmann::json& j, ContentType e) { EnumToJson(j, e, kContentTypeNames); }
inline void from_json(const nlohmann::json& j, ContentType& e) { EnumFromJson(j, e, kContentTypeNames); }
enum class LineType { SingleLine, MultiLine };
inline constexpr std::pair<LineType, const char*> kLineTypeNames[] = {{LineType::SingleLine, "SingleLine"}, {LineType::MultiLine, "MultiLine"}};
inline void to_json(nlohmann::json& j, LineType e) { EnumToJson(j, e, kLineTypeNames); }
inline void from_json(const nlohmann::json& j, LineType& e) { EnumFromJson(j, e, kLineTypeNames); }

// A text box. A tap focuses it (it becomes the event system's selection); while focused it takes
// the text typed this frame, Backspace and Delete (a whole code point each), the arrows, Home and
// End, and Return (a new line in multi-line boxes, else the end of the edit). Text stays well-formed
// UTF-8 within characterLimit code points (0 = no limit) and the content type:
//   IntegerNumber  digits, a leading minus
//   DecimalNumber  digits, a leading minus, one point (a typed comma counts as the point)
//   Alphanumeric   ASCII letters and digits
//   Password       anything, shown as asterisks
// onValueChanged fires on every change, onEndEdit when the edit ends (Return, or focus lost).
class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDrawOverlay {
public:
    std::string text;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;
    // Ask for the device's on-screen keyboard while focused.
    bool showKeyboard = true;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    SceneEvent<std::string> onValueChanged;
    SceneEvent<std::string> onEndEdit;

    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    bool isFocused() const { return focused; }
    // Caret as a code point index into the text.
    int caretPosition() const;
    void SetCaretPosition(int codePoint);
    void ActivateInputField();
    void DeactivateInputField();

    // The focused field, if any; the backend shows the on-screen keyboard while keyboardRequested().
    static InputField* Focused();
    static bool keyboardRequested();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void PopulateOverlay(UIPaint& paint) override;

private:
    // `value` with everything the rules refuse left out.
    std::string Filtered(std::string_view value) const;
    bool Accepts(const std::string& current, size_t at, uint32_t cp) const;
    bool Insert(uint32_t cp);
    void EndEdit();
    void ShowText();
    std::string Shown() const;

    bool focused = false;
    size_t caret = 0;  // byte offset, on a code point boundary
    double lastEdit = 0;
};

} // namespace qx
