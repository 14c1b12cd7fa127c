/*
 * Registers the component with no fields or methods.
 */
#include "world/MyRigidbodyRandomScr.h"

#include "platform/Registry.h"

QX_COMPONENT(MyRigidbodyRandomScr) {}
