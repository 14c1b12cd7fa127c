/*
 * Registers the marker type with no fields or methods.
 */
#include "world/ShiftObjCtrl.h"

#include "platform/Registry.h"

QX_COMPONENT(ShiftObjCtrl) {}
