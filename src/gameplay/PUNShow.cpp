/*
 * Decides on each enabling whether its object stays active, and only ever switches it off.
 */
#include "gameplay/PUNShow.h"

#include "gameplay/GameScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(PUNShow) {
    r.field("forMode", &PUNShow::forMode).field("forMaster", &PUNShow::forMaster);
}

void PUNShow::OnEnable() {
    bool show = true;
    if (forMode >= 0) show = GameScr::mode == forMode;
    // This replaces the mode test above: offline or in mode 0, forMaster alone decides.
    if (GameScr::isOffline() || GameScr::mode == 0)
        show = forMaster;
    else if (GameScr::instance && GameScr::instance->IsMasterClient() != forMaster)
        show = false;
    if (!show) gameObject()->SetActive(false);
}
