#pragma once
#include "platform/Events.h"

// Whether content or code listens to the event at all: objects that offer a use or flash on a
// press do so only when something would happen.
template <class... A>
bool Wired(const qx::SceneEvent<A...>& e) {
    return !e.persistent.empty() || e.ListenerCount() > 0;
}
