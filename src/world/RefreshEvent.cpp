/*
 * Registers refreshEvent by name so scene content can bind it.
 */
#include "world/RefreshEvent.h"

#include "platform/Registry.h"

QX_COMPONENT(RefreshEvent) {
    r.field("refreshEvent", &RefreshEvent::refreshEvent);
}
