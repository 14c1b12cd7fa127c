#pragma once
#include "world/bosses/BossScr.h"

// The second boss: beaten by its second hit.
class Boss2Scr : public BossScr {
public:
    void setState(int state_id) override;
};
