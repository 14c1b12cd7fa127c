#pragma once
#include "foundation/IRefresh.h"
#include "platform/Component.h"
#include "platform/Events.h"

// Fires a scene event at every respawn.
class RefreshEvent : public qx::Component, public IRefresh {
public:
    qx::SceneEvent<> refreshEvent;

    void Check() override {}
    void Refresh() override { refreshEvent.Invoke(); }
};
