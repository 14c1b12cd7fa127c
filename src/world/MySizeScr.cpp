/*
 * Registers size so that it can be reached by name.
 */
#include "world/MySizeScr.h"

#include "platform/Registry.h"

QX_COMPONENT(MySizeScr) {
    r.field("size", &MySizeScr::size);
}
