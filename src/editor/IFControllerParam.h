#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>

class DownParamsParent;
namespace qx {
class InputField;
class Text;
} // namespace qx

// One value row of a parameter panel: a text field for the value and one for its expression. An
// edit that ends goes to the owning panel under the row's value number.
class IFControllerParam : public qx::Component {
public:
    int id = 0;
    qx::Ref<qx::InputField> field;
    qx::Ref<qx::InputField> exprField;
    qx::Ref<qx::Text> label;

    // Shows the value and passes it on to the panel, as an edit would.
    void SetValue(const std::string& val);
    void SetExpression(const std::string& expr);
    std::string Value() const;
    // Bound to the fields' end of edit.
    void EndEdit(std::string text);
    void EndExprEdit(std::string text);

private:
    DownParamsParent* Panel() const;
};
