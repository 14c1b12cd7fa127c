#pragma once
#include "platform/Math.h"
#include "world/AxisTileScr.h"

// A piece that slides its shift tile the way the device is tilted, while it is on screen; it never
// pushes itself closer than 0.6 to the edge of the view.
class AcselTileScr : public AxisTileScr {
public:
    qx::Vector3 acsVec;

    void FixedUpdate() override;
    void ReplaceConstantsWithExpressions() override;
};
