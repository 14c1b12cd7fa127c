/*
 * Sets the active state of its targets from a listed value or from expression slot 0. Snapshot and
 * Refresh work through the targets' records, not through the objects directly.
 */
#include "logic/SetterEnable.h"

#include "foundation/MyFunc.h"
#include "mapdata/SetObjScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(SetterEnable) {
    r.base<ObjectSetter>().field("setObject", &SetterEnable::setObject);
}

std::vector<std::string> SetterEnable::GetParameters() {
    return {MyFunc::ToString(setObject)};
}

void SetterEnable::ReadValues(std::vector<std::string>& par) {
    if (auto on = ParameterSlots::PopFront(par)) setObject = MyFunc::ToBool(*on);
}

bool SetterEnable::Evaluate() {
    std::optional<double> v;
    // A failed slot ends the evaluation with setObject unchanged. An empty v also leaves it
    // unchanged but counts as success; any number except 0 means on, so 0.5 and -1 both do.
    if (!Slot(0, v)) return false;
    if (v) setObject = *v != 0;
    return true;
}

void SetterEnable::Apply() {
    for (const auto& target : goList)
        if (qx::GameObject* go = target.get()) go->SetActive(setObject);
}

void SetterEnable::Snapshot() {
    SnapRecordTargets(&SetObjScr::SaveOldTr);
}

void SetterEnable::Refresh() {
    RestoreRecords(&SetObjScr::RefreshEnable);
}
