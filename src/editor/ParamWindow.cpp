/*
 * Builds and fills the rows from the selected object's parameters whenever the panel is enabled,
 * and sends edits back to that object through ChangeParam. Without a selection or parameters,
 * ReadParams leaves the rows untouched.
 */
#include "editor/ParamWindow.h"

#include "editor/ConParam.h"
#include "editor/ConstructorObjScr.h"
#include "editor/IFControllerParam.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

#include <algorithm>

QX_COMPONENT(ParamWindow) {
    r.base<DownParamsParent>();
}

void ParamWindow::Awake() {
    CollectRows();
}

void ParamWindow::OnEnable() {
    ReadParams();
    ReadExpressions();
}

void ParamWindow::ReadParams() {
    ConstructorObjScr* sel = Selected();
    if (!sel || !sel->parameters) return;
    BuildRows(*sel->parameters);
    FillRows(sel->parameters->param);
}

void ParamWindow::ChangeParam(int id, const std::string& value) {
    if (ConstructorObjScr* sel = Selected()) sel->SetParameter(id, value);
}
