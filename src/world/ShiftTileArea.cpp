/*
 * Registers the marker type, which exposes no fields or methods.
 */
#include "world/ShiftTileArea.h"

#include "platform/Registry.h"

QX_COMPONENT(ShiftTileArea) {}
