#include "editor/DownMultiTabParams.h"

#include "editor/ConstructorObjScr.h"
#include "editor/ParameterDoubleCatalogSetter.h"
#include "platform/Registry.h"

QX_COMPONENT(DownMultiTabParams) {
    r.base<DownDoubleCatalogSetterParam>()
        .field("observablesDropDown", &DownMultiTabParams::observablesDropDown)
        .field("observablesButtonsParent", &DownMultiTabParams::observablesButtonsParent)
        .field("buttonPrefab", &DownMultiTabParams::buttonPrefab)
        .method("SelectObservable", &DownMultiTabParams::SelectObservable);
}

void DownMultiTabParams::ReadParams() {
    // The rows show the value too: row 0 is where the points are edited, so it starts from them.
    DownDoubleCatalogSetterParam::ReadParams();
    observables.clear();
    ParameterDoubleCatalogSetter* model = Model();
    if (!model || model->param.empty()) return;
    // A later group of the same object replaces an earlier one.
    for (const PointReachListPattern& group : PointReachListPattern::SplitList(model->param[0]))
        observables[group.observable] = group;
}

void DownMultiTabParams::ChangeParam(int index, const std::string& value) {
    if (index != 0) return;
    DownDoubleCatalogSetterParam::ChangeParam(index, value);
}

void DownMultiTabParams::SelectObservable() {
    if (observablesDropDown) observablesDropDown->SetActive(true);
}
