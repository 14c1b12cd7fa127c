/*
 * Turns its targets to one z angle and can give them back the rotation they had at the snapshot.
 * Snapshot fills angled and oldAngle side by side, and Refresh pairs them by index.
 */
#include "logic/SetterAngle.h"

#include "foundation/MyFunc.h"
#include "logic/SetterTargets.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(SetterAngle) {
    r.base<ObjectSetter>().field("newAngle", &SetterAngle::newAngle);
}

std::vector<std::string> SetterAngle::GetParameters() {
    return {MyFunc::ToString(newAngle)};
}

void SetterAngle::ReadValues(std::vector<std::string>& par) {
    if (auto a = ParameterSlots::PopFront(par)) newAngle = ParameterSlots::ReadFloat(*a);
}

bool SetterAngle::Evaluate() {
    return ParameterSlots::SlotFloat(exprs, 0, *this, reported, newAngle);
}

void SetterAngle::Apply() {
    for (const auto& target : goList)
        if (qx::GameObject* go = target.get()) go->transform()->SetEulerAngles({0, 0, newAngle});
}

void SetterAngle::Snapshot() {
    // The rotation is stored only when the object is newly added, which keeps both lists in step
    // and stops a later snapshot from replacing the first rotation.
    for (const auto& target : goList)
        if (SetterTargets::AddOnce(angled, target.get()))
            oldAngle.push_back(target->transform()->eulerAngles());
}

void SetterAngle::Refresh() {
    // An object that is gone is skipped but keeps its index, so the others still match their
    // rotations.
    for (size_t i = 0; i < angled.size() && i < oldAngle.size(); ++i)
        if (qx::GameObject* go = angled[i].get()) go->transform()->SetEulerAngles(oldAngle[i]);
}
