/*
 * Registers the marker component, with MoveTileScr as its registered base.
 */
#include "world/SimpleMove.h"

#include "platform/Registry.h"

QX_COMPONENT(SimpleMove) {
    r.base<MoveTileScr>();
}
