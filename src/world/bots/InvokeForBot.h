#pragma once
#include "platform/Component.h"
#include "platform/Events.h"
#include "world/bots/IPowerButton.h"

// A bot power that fires one scene event on press and another on release.
class InvokeForBot : public qx::Component, public IPowerButton {
public:
    qx::SceneEvent<> powerDown;
    qx::SceneEvent<> powerUp;

    void PowerStart() override { powerDown.Invoke(); }
    void PowerStop() override { powerUp.Invoke(); }
    qx::Vector3 GetPos() override;
};
