/*
 * Registers the path mode, speed and marker list by name.
 */
#include "editor/ConMoveScr.h"

#include "platform/Registry.h"

QX_COMPONENT(ConMoveScr) {
    r.field("moveType", &ConMoveScr::moveType)
        .field("speed", &ConMoveScr::speed)
        .field("mpList", &ConMoveScr::mpList);
}
