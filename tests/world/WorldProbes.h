/*
 * Records interface calls in public fields that other code can read: the counters only grow, while
 * the flag and the source pointer keep just the latest values.
 */
#pragma once
#include <string>
#include <vector>

#include "logic/ISetter.h"
#include "platform/Component.h"
#include "world/ITileActivateScr.h"

// An activation target that counts what reaches it.
class TargetProbe : public qx::Component, public ITileActivateScr {
public:
    int activations = 0, deactivations = 0, switches = 0;
    bool on = false;
    qx::GameObject* lastSource = nullptr;
    void Activate(qx::GameObject* o) override {
        ++activations;
        on = true;
        lastSource = o;
    }
    void Dectivate(qx::GameObject* o) override {
        ++deactivations;
        on = false;
        lastSource = o;
    }
    // Leaves on and lastSource as they were, so a switch shows only here.
    void Switch(qx::GameObject*) override { ++switches; }
};

// A setter that counts its firings.
class SetterProbe : public qx::Component, public ISetter {
public:
    int fired = 0;
    void DoIt() override { ++fired; }
};
