#pragma once
#include "platform/Component.h"
#include "platform/Events.h"

// Fires its event timer seconds after each enable, and again every timer seconds when looping.
// An enable does not cancel a chain still pending, so every enable adds one chain.
class MyEventTimer : public qx::Component {
public:
    qx::SceneEvent<> myEvent;
    float timer = 0;
    bool isLoop = false;

    void OnEnable() override;
    void DoEvent();
};
