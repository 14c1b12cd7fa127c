#pragma once
#include "gameplay/IUsable.h"
#include "platform/Component.h"
#include "platform/Events.h"

namespace qx {
class Collider2D;
}

// An area that offers the use button while the local hero stands in it, with events for pressing
// and releasing it. Other players' copies passing through change nothing of this player's button.
class UsableObjectScr : public qx::Component, public IUsable {
public:
    qx::SceneEvent<> startUse, stopUse;

    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;
    void OnDisable() override;

    void StartUse() override { startUse.Invoke(); }
    void StopUse() override { stopUse.Invoke(); }

private:
    int inside = 0; // the local hero's colliders in the area
};
