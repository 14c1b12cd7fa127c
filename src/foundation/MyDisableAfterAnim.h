#pragma once
#include "platform/Component.h"

// An animation event's target that switches its object off.
class MyDisableAfterAnim : public qx::Component {
public:
    void Disable();
};
