/*
 * Registers the press and release events for content and gives the component's own position as the
 * point its power acts from.
 */
#include "world/bots/InvokeForBot.h"

#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(InvokeForBot) {
    r.field("powerDown", &InvokeForBot::powerDown)
        .field("powerUp", &InvokeForBot::powerUp)
        .method("PowerStart", &InvokeForBot::PowerStart)
        .method("PowerStop", &InvokeForBot::PowerStop);
}

qx::Vector3 InvokeForBot::GetPos() {
    return transform()->position();
}
