#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "world/bosses/BossScr.h"

// The first boss: its first hit opens a wall, the second brings out its hut and, a while later, its
// killing arms, which then turn about it; the third beats it.
class Boss1Scr : public BossScr {
public:
    static constexpr float ARMS_AFTER = 5;     // seconds after the second hit
    static constexpr float TURN_AFTER = 10;
    static constexpr float TURN_SPEED = 30;    // degrees per second

    qx::Ref<qx::GameObject> mypart1, part1, wallMove, mypart2, part2, hut, myHut, kills, body, image, endBody;
    float timer = 0;
    int mode = 0;
    int step = 0;

    void Update() override;
    void setState(int state_id) override;
};
