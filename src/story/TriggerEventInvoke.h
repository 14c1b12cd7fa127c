#pragma once
#include "platform/Component.h"
#include "platform/Events.h"

namespace qx {
class Collider2D;
}

// An area that fires its events when the local hero comes in and goes out.
class TriggerEventInvoke : public qx::Component {
public:
    qx::SceneEvent<> onEnter, onExit;

    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;
};
