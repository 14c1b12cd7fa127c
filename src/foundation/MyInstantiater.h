#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

// Copies a template object on a timer counted in physics steps: at most one copy per step, the
// time past the period carried over.
class MyInstantiater : public qx::Component {
public:
    qx::Ref<qx::GameObject> go; // the template; unset: the first child
    bool fromStart = false;
    bool isRandom = false;
    bool sceneParent = false;
    bool sceneIsNull = false;
    float timer = 10;
    float minTime = 0;
    double time = 0;   // accumulated
    float predel = 10; // the current period

    void Awake() override;
    void FixedUpdate() override;
    // Makes one copy now.
    void Create();

private:
    void DrawPeriod();
};
