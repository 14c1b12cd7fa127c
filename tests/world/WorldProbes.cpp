/*
 * Instantiates the component macro for both probe classes, with empty bodies.
 */
#include "WorldProbes.h"

#include "platform/Registry.h"

QX_COMPONENT(TargetProbe) {}
QX_COMPONENT(SetterProbe) {}
