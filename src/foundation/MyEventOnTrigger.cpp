/*
 * Passes trigger enter and exit on as scene events, but only for a collider the installed
 * isLocalHeroBody test accepts.
 */
#include "foundation/MyEventOnTrigger.h"

#include "platform/Registry.h"

QX_COMPONENT(MyEventOnTrigger) {
    r.field("onTriggerEnterEvent", &MyEventOnTrigger::onTriggerEnterEvent)
        .field("onTriggerExitEvent", &MyEventOnTrigger::onTriggerExitEvent);
}

bool MyEventOnTrigger::IsHero(qx::Collider2D* other) {
    // Calling an empty std::function throws, so it is tested first.
    return other && isLocalHeroBody && isLocalHeroBody(other);
}

void MyEventOnTrigger::OnTriggerEnter2D(qx::Collider2D* other) {
    if (IsHero(other)) onTriggerEnterEvent.Invoke();
}

void MyEventOnTrigger::OnTriggerExit2D(qx::Collider2D* other) {
    if (IsHero(other)) onTriggerExitEvent.Invoke();
}
