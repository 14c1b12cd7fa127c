#pragma once
#include "platform/Component.h"
#include "platform/Events.h"

// Fires scene events at moments of its object's life, each at once or after its own delay.
class MyEventOn : public qx::Component {
public:
    float timeWaitAwake = 0;
    qx::SceneEvent<> onAwake;
    float timeWaitonEnable = 0;
    qx::SceneEvent<> onEnable;
    float timeWaitonDisable = 0;
    qx::SceneEvent<> onDisable;

    // The object's first activation comes after its first enable, as in a freshly loaded scene.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void FireAwake() { onAwake.Invoke(); }
    void FireEnable() { onEnable.Invoke(); }
    void FireDisable() { onDisable.Invoke(); }

private:
    void Fire(float delay, const char* method, void (MyEventOn::*fire)());
};
