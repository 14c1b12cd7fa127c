#pragma once
#include "foundation/IRefresh.h"
#include "world/bosses/BossScr.h"

// The third boss: its fourth destroyed piece sets off explosions about it and wins the level a
// moment later. A restart from a checkpoint makes it whole again.
class Boss3Scr : public BossScr, public IRefresh {
public:
    static constexpr int LAST_STATE = 4;
    static constexpr float WIN_AFTER = 1.5f;
    static constexpr float BOOMS_AFTER = 0.33f;
    static constexpr float BOOM_EVERY = 0.1f;

    void setState(int state_id) override;
    void Win();
    void Booms();

    void Check() override {}
    void Refresh() override;
};
