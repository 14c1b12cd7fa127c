#pragma once
#include "platform/Component.h"

// The hero's movement model. So far: the counts that pickups refill and whether the hero stands on
// the ground; running, jumping, dashing and the hook come with the movement's own work.
class HeroMoveScr : public qx::Component {
public:
    bool onGround = true;
    int dashCount = 1;
    int maxDash = 1;
    int jumpCount = 0;

    // The dash count becomes its maximum; true when that changed it.
    bool SetMaxDash();
    // The air-jump count becomes its maximum; always true.
    bool SetMaxJump();
};
