#pragma once
#include "foundation/IRefresh.h"
#include "platform/Component.h"

// Cycles which one of its children is active, every time seconds; a level restart returns to
// the child that was active at creation.
class MySwitchGObyTimer : public qx::Component, public IRefresh {
public:
    float time = 1;
    int startObj = 0;

    void Awake() override;
    void Switch();
    void Check() override {}
    void Refresh() override;

private:
    void SwitchOnce();
};
