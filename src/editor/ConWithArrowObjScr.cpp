/*
 * Registers the component, which has no fields or methods to list.
 */
#include "editor/ConWithArrowObjScr.h"

#include "platform/Registry.h"

QX_COMPONENT(ConWithArrowObjScr) {}
