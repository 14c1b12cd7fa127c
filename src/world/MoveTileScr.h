#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// Base of the movers that a script drives (path movers, rotators, shift tiles). Riders read the
// displacement a mover publishes for the current physics step.
class MoveTileScr : public qx::Component {
public:
    qx::Vector3 nowDelta;
    // The local position the mover takes at the start of its next physics step.
    qx::Vector3 newPos;

    void Awake() override;
    virtual qx::Vector3 GetNowDelta() { return nowDelta; }
};
