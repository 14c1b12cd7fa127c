/*
 * Registers the plain-value parameter component on top of what ConParam already registers.
 */
#include "editor/ParameterString.h"

#include "platform/Registry.h"

QX_COMPONENT(ParameterString) {
    r.base<ConParam>();
}
