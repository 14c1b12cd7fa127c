#pragma once
#include "platform/Math.h"

// A bot's power, pressed and released by control signals 6/8 and 7.
class IPowerButton {
public:
    virtual ~IPowerButton() = default;
    virtual void PowerStart() = 0;
    virtual void PowerStop() = 0;
    // The point the power acts from; a bot on its hook swings about it.
    virtual qx::Vector3 GetPos() = 0;
};
