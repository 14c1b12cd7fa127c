/*
 * Registers the template name field; there is no other behaviour.
 */
#include "editor/ConObjHelp.h"

#include "platform/Registry.h"

QX_COMPONENT(ConObjHelp) {
    r.field("originalPrefab", &ConObjHelp::originalPrefab);
}
