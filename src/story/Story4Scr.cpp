/*
 * Gives the dash by setting isDash on the current GameScr, if there is one.
 */
#include "story/Story4Scr.h"

#include "gameplay/GameScr.h"
#include "platform/Registry.h"

QX_COMPONENT(Story4Scr) {
    r.method("Load1", &Story4Scr::Load1);
}

void Story4Scr::Load1() {
    if (GameScr* gs = GameScr::instance.get()) gs->isDash = true;
}
