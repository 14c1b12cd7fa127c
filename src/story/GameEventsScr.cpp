/*
 * Registers three scene events and, beside each, the method that fires it, so both are reachable
 * by name.
 */
#include "story/GameEventsScr.h"

#include "platform/Registry.h"

QX_COMPONENT(GameEventsScr) {
    r.field("onRespawn", &GameEventsScr::onRespawn)
        .field("onLoading", &GameEventsScr::onLoading)
        .field("onExit", &GameEventsScr::onExit)
        .method("Respawn", &GameEventsScr::Respawn)
        .method("Loading", &GameEventsScr::Loading)
        .method("Exit", &GameEventsScr::Exit);
}
