/*
 * Registers the marker under its type name, with no fields or methods.
 */
#include "world/IActivate.h"

#include "platform/Registry.h"

QX_COMPONENT(IActivate) {}
