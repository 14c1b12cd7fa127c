#pragma once
#include "platform/Component.h"

// A platform that goes away a while after the hero touched it; every touch sets off one more
// countdown, and the first to run out hides it.
class DisappearAfterTouch : public qx::Component {
public:
    float t = 4;
    float random = 2;

    void OnCollisionEnter2D(const qx::Collision2D& collision) override;
    void Disable();
};
