/*
 * Looks up the MoveGO on its own object and stores the network module's server time, both once in
 * Awake.
 */
#include "world/PUNtrScr.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "world/MoveGO.h"

QX_COMPONENT(PUNtrScr) {
    r.field("time", &PUNtrScr::time);
}

void PUNtrScr::Awake() {
    pms = GetComponent<MoveGO>();
    time = qx::NetModule::Of(*gameObject()->engine()).ServerTime();
}
