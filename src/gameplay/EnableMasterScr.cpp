/*
 * Sets the button's interactable flag on each enable, so a later change of master client shows
 * only at the next enable.
 */
#include "gameplay/EnableMasterScr.h"

#include "gameplay/GameScr.h"
#include "platform/Registry.h"
#include "platform/ui/Selectable.h"

QX_COMPONENT(EnableMasterScr) {}

void EnableMasterScr::OnEnable() {
    if (auto* button = GetComponent<qx::Selectable>())
        button->interactable = GameScr::instance && GameScr::instance->IsMasterClient();
}
