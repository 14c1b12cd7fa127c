/*
 * Writes the inherited speed into rotators that already exist, skipping targets without one, and
 * bypasses the base class's fire path with its expression step.
 */
#include "logic/SetterStandaloneRotation.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "world/RotationGO.h"

#include <stdexcept>

QX_COMPONENT(SetterStandaloneRotation) {
    r.base<SetterRotation>();
}

void SetterStandaloneRotation::DoIt() {
    for (const auto& target : goList)
        if (auto* rotator = target ? target->GetComponent<RotationGO>() : nullptr)
            rotator->speed = newRotationSpeed;
}

void SetterStandaloneRotation::Stop() {
    // Stop always throws, so a caller that stops blocks through IStoppable must expect the
    // exception.
    throw std::logic_error("SetterStandaloneRotation cannot be stopped: not implemented");
}
