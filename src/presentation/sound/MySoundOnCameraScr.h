#pragma once
#include "platform/Component.h"

// Plays its object's player once at creation, when sound is on and the object is on screen.
class MySoundOnCameraScr : public qx::Component {
public:
    void Awake() override;
};
