/*
 * Registers the abstract component base, with no fields or methods to expose.
 */
#include "foundation/AwakeOverride.h"

#include "platform/Registry.h"

QX_COMPONENT(AwakeOverride) {}
