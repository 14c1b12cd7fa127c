#pragma once
#include "platform/Component.h"

namespace qx {
class Collider2D;
class GameObject;
} // namespace qx

// Base of the pickups spent in mid-air: the scene registry re-arms them when the hero lands and at
// every respawn.
class GroundRefreshScr : public qx::Component {
public:
    virtual void Disable() {}
    virtual void Refresh() {}
    virtual void Enable() {}

    // Entering, staying in and leaving the area all count as a touch.
    void OnTriggerEnter2D(qx::Collider2D* other) override { OnTouch(other); }
    void OnTriggerStay2D(qx::Collider2D* other) override { OnTouch(other); }
    void OnTriggerExit2D(qx::Collider2D* other) override { OnTouch(other); }

protected:
    virtual void OnTouch(qx::Collider2D* /*other*/) {}
    // Shows the ready or the spent look; spending also queues the pickup for the next landing.
    void SetReadyLook(qx::GameObject* readyLook, qx::GameObject* spentLook, bool ready);
};
