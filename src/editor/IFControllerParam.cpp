#include "editor/IFControllerParam.h"

#include "editor/DownParamsParent.h"
#include "platform/Registry.h"
#include "platform/ui/InputField.h"

QX_COMPONENT(IFControllerParam) {
    r.field("id", &IFControllerParam::id)
        .field("field", &IFControllerParam::field)
        .field("exprField", &IFControllerParam::exprField)
        .field("label", &IFControllerParam::label)
        .method("EndEdit", &IFControllerParam::EndEdit)
        .method("EndExprEdit", &IFControllerParam::EndExprEdit);
}

DownParamsParent* IFControllerParam::Panel() const {
    return GetComponentInParent<DownParamsParent>();
}

void IFControllerParam::SetValue(const std::string& val) {
    if (field) field->SetTextWithoutNotify(val);
    if (DownParamsParent* p = Panel()) p->ChangeParam(id, val);
}

void IFControllerParam::SetExpression(const std::string& expr) {
    if (exprField) exprField->SetTextWithoutNotify(expr);
}

std::string IFControllerParam::Value() const {
    return field ? field->text : std::string();
}

void IFControllerParam::EndEdit(std::string text) {
    if (DownParamsParent* p = Panel()) p->ChangeParam(id, text);
}

void IFControllerParam::EndExprEdit(std::string text) {
    if (DownParamsParent* p = Panel()) p->ChangeExpr(id, text);
}
