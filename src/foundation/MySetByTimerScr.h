#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

// On each enable: optionally switches toEnable off at once, then time seconds later sets it to enabGo.
class MySetByTimerScr : public qx::Component {
public:
    qx::Ref<qx::GameObject> toEnable;
    float time = 0;
    bool disableAtStart = false;
    bool enabGo = true;

    void OnEnable() override;
    void SetGo();
};
