#pragma once
#include <vector>

#include "foundation/IRefresh.h"
#include "platform/Component.h"
#include "platform/Ref.h"

// Switches a list of components off while the local hero is far away and on again when it comes
// near, checking every few seconds rather than every frame.
class LookForHeroAndOptimizeScripts : public qx::Component, public IRefresh {
public:
    float checkTime = 1;
    float distance = 10;
    std::vector<qx::Ref<qx::Component>> monoBehaviours;
    int enabledState = -1; // `enabled` is the base class's: -1 not decided yet, 0 switched off, 1 switched on
    bool enableAfterRefresh = true;

    void Start() override;
    void CheckDistance();

    void Check() override;
    void Refresh() override;

private:
    void SwitchAll(bool on);
};
