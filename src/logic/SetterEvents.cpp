/*
 * Registers the wired event and DoIt by name, and hides the block's sprite when it starts.
 */
#include "logic/SetterEvents.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(SetterEvents) {
    r.field("events", &SetterEvents::events).method("DoIt", &SetterEvents::DoIt);
}

void SetterEvents::Start() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}
