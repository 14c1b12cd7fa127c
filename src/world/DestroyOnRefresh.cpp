/*
 * Awake adds the object to SynchMaster's destroyOnRefresh list, or does nothing when there is no
 * instance.
 */
#include "world/DestroyOnRefresh.h"

#include "gameplay/SynchMaster.h"
#include "platform/Registry.h"

QX_COMPONENT(DestroyOnRefresh) {}

void DestroyOnRefresh::Awake() {
    if (SynchMaster::instance) SynchMaster::instance->destroyOnRefresh.emplace_back(gameObject());
}
