/*
 * Registers two fight markers, the second based on the first.
 */
#include "world/bosses/FightScr.h"

#include "platform/Registry.h"

QX_COMPONENT(FightScr) {}
QX_COMPONENT(Fight1Scr) {
    r.base<FightScr>();
}
