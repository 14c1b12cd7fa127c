/*
 * Wins the level when the hit count becomes exactly two.
 */
#include "world/bosses/Boss2Scr.h"

#include "platform/Registry.h"

QX_COMPONENT(Boss2Scr) {
    r.base<BossScr>();
}

void Boss2Scr::setState(int state_id) {
    if (state_id == 2) WinLevel();
}
