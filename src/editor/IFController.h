#pragma once
#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <optional>
#include <string>

namespace qx {
class InputField;
class Toggle;
} // namespace qx

enum class TypeIF { iFloat = 0, iInt = 1, iBool = 2, IString = 3 };

// A typed input outside the parameter panels (the layer of the edit panel): a text field, or a switch
// for a flag, with an optional range. What the player sets goes out through onChange as text.
class IFController : public qx::Component {
public:
    qx::Ref<qx::InputField> inputField;
    qx::Ref<qx::Toggle> toggle;
    qx::Vector2 minMax{}; // lowest, highest; (0, 0) none
    int typeIF = static_cast<int>(TypeIF::iInt); // a TypeIF

    qx::SceneEvent<std::string> onChange;

    // Shows the value; nothing goes out.
    void SetValue(const std::string& val);
    // Bound to the − and +: the number stepped, kept when it would leave the range, and sent out.
    void clkPlus(float add);
    // Bound to the field's end of edit: a number is kept inside the range, then sent out.
    void ValueChanged(std::string val);
    // Bound to the switch.
    void ToggleChanged(bool on);
    // The typed text as this input's kind sends it: a finite number inside the range, or nothing.
    std::optional<std::string> Accepted(const std::string& val) const;
    TypeIF Kind() const;
};
