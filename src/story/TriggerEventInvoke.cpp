/*
 * Passes trigger contacts on as scene events when LocalHero accepts the collider; contacts are not
 * counted, so two accepted colliders fire onEnter twice.
 */
#include "story/TriggerEventInvoke.h"

#include "platform/Registry.h"
#include "story/LocalHero.h"

QX_COMPONENT(TriggerEventInvoke) {
    r.field("onEnter", &TriggerEventInvoke::onEnter).field("onExit", &TriggerEventInvoke::onExit);
}

void TriggerEventInvoke::OnTriggerEnter2D(qx::Collider2D* other) {
    if (LocalHero(other)) onEnter.Invoke();
}

void TriggerEventInvoke::OnTriggerExit2D(qx::Collider2D* other) {
    if (LocalHero(other)) onExit.Invoke();
}
