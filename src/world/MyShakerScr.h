#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// Jolts its object about its rest position: a new random offset of up to `delta` every `speed`
// seconds while active.
class MyShakerScr : public qx::Component {
public:
    float speed = 1;
    float delta = 1;
    float timer = 0;
    qx::Vector3 sp;
    qx::Vector3 vec;
    bool isActive = true;

    void Awake() override;
    void Update() override;
    void setAct(bool active_f, bool goback);
};
