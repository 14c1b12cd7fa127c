#pragma once
#include "logic/ContentWiredBlock.h"

// A camera-parameter block that sets nothing yet: records and respawns that reach it pass by, so
// maps that hold one load and play as if it were not there.
class SetterCamPar : public ContentWiredBlock {
public:
    void Awake() override;
    void DoIt() {}
};
