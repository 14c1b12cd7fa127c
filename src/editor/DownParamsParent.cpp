#include "editor/DownParamsParent.h"

#include "editor/ConParam.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/IFControllerParam.h"
#include "platform/Log.h"
#include "platform/Registry.h"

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
