/*
 * Switches a pickup between its two looks and registers it when spent.
 */
#include "world/GroundRefreshScr.h"

#include "gameplay/SynchMaster.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(GroundRefreshScr) {}

void GroundRefreshScr::SetReadyLook(qx::GameObject* readyLook, qx::GameObject* spentLook, bool ready) {
    if (readyLook) readyLook->SetActive(ready);
    if (spentLook) spentLook->SetActive(!ready);
    // Re-arming adds nothing to the list; only a spent pickup needs the landing.
    if (!ready && SynchMaster::instance) SynchMaster::instance->AddToGroundList(this);
}
