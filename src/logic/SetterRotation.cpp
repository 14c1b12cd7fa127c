/*
 * Takes one spin speed from the parameter list or from expression slot 0 and writes it into the
 * rotator of each live target.
 */
#include "logic/SetterRotation.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "world/RotationGO.h"

QX_COMPONENT(SetterRotation) {
    r.base<ObjectSetter>().field("newRotationSpeed", &SetterRotation::newRotationSpeed);
}

void SetterRotation::ReadValues(std::vector<std::string>& par) {
    if (auto s = ParameterSlots::PopFront(par)) newRotationSpeed = ParameterSlots::ReadFloat(*s);
}

bool SetterRotation::Evaluate() {
    return ParameterSlots::SlotFloat(exprs, 0, *this, reported, newRotationSpeed);
}

void SetterRotation::Apply() {
    for (const auto& target : goList) {
        qx::GameObject* go = target.get();
        if (!go) continue;
        // An existing rotator is reused, so repeated fires change its speed instead of stacking a
        // second rotator on the object.
        auto* rotator = go->GetComponent<RotationGO>();
        if (!rotator) rotator = go->AddComponent<RotationGO>();
        rotator->speed = newRotationSpeed;
    }
}
