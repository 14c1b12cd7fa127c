#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

// On each enable, flips every listed object (its children when none are listed) after its own
// delay. The flips are routines of this component: deactivating its object drops them.
class SetGameObjectByTimerScr : public qx::Component {
public:
    std::vector<qx::Ref<qx::GameObject>> gos;
    std::vector<float> times;

    void OnEnable() override;
};
