/*
 * Switches two lists of objects when a collider tagged Player, or any collider if AnyRb is set,
 * enters the trigger.
 */
#include "world/OnTriggerScr.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"

QX_COMPONENT(OnTriggerScr) {
    r.field("AnyRb", &OnTriggerScr::AnyRb)
        .field("toDisable", &OnTriggerScr::toDisable)
        .field("toEnable", &OnTriggerScr::toEnable);
}

void OnTriggerScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!other || !(AnyRb || other->gameObject()->CompareTag("Player"))) return;
    for (const auto& go : toEnable)
        if (go) go->SetActive(true);
    // Runs last, so an object in both lists ends up inactive.
    for (const auto& go : toDisable)
        if (go) go->SetActive(false);
}
