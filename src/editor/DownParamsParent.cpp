#include "editor/DownParamsParent.h"

#include "editor/ConParam.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/IFControllerParam.h"
#include "foundation/MyFunc.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

QX_COMPONENT(DownParamsParent) {
    r.field("ifclist", &DownParamsParent::ifclist).field("types", &DownParamsParent::types);
}

ConstructorObjScr* DownParamsParent::Selected() {
    return ConstructionUIScr::selCos.get();
}

bool DownParamsParent::Serves(int type) const {
    return std::find(types.begin(), types.end(), type) != types.end();
}

std::optional<std::string> DownParamsParent::EntryLabel(const ConstructorObjScr& linked, bool forTriggers) {
    if (!forTriggers) return std::to_string(linked.id);
    const ConParam* own = linked.parameters.get();
    if (!own || (own->kind() != ConParam::Kind::Setter && own->kind() != ConParam::Kind::DoubleCatalogSetter))
        return std::nullopt;
    return own->kindTag() + "\n" + std::to_string(own->DisplayNumber());
}

void DownParamsParent::FillRows(const std::vector<std::string>& param) {
    for (size_t i = 0; i < ifclist.size() && i < param.size(); ++i)
        if (ifclist[i]) ifclist[i]->SetValue(param[i]);
}

void DownParamsParent::PaintAdd(qx::Graphic* button, bool adding) {
    if (button) button->color = MyFunc::setColor(adding ? ADDING : IDLE);
}

void DownParamsParent::ReadExpressions() {
    ConstructorObjScr* sel = Selected();
    if (!sel || !sel->parameters) return;
    const std::vector<std::string> exprs = sel->parameters->GetExpressions();
    for (size_t i = 0; i < ifclist.size(); ++i)
        if (ifclist[i]) ifclist[i]->SetExpression(i < exprs.size() ? exprs[i] : std::string());
    qx::Log::Info(std::string("Expression count: ").append(std::to_string(exprs.size())));
}

void DownParamsParent::ChangeExpr(int index, const std::string& value) {
    if (ConstructorObjScr* sel = Selected()) sel->SetExpression(index, value);
}
