#pragma once
#include "logic/SetterPos.h"

// Moves its targets by an offset at each fire; a restart puts them back where the level started.
class SetterRelativePos : public SetterPos {
protected:
    void Apply() override;
};
