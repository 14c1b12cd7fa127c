#pragma once
#include "foundation/IRefresh.h"
#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Math.h"

// A scene event fired once, or over and over, after a wait with an optional random spread.
class InvokeByTimer : public qx::Component, public IRefresh {
public:
    float timer = 0;
    qx::SceneEvent<> doByTimer;
    qx::SceneEvent<> doOnRefresh;
    qx::Vector2 addRandomToTimer; // (min, max) added to every wait
    bool isRepeat = false;

    void Awake() override;
    void Func();
    // The next wait: the timer plus a fresh spread.
    float Wait() const;

    void Check() override {}
    void Refresh() override { doOnRefresh.Invoke(); }
};
