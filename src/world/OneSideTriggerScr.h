#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class OneSidePlatformScr;

// The open side of a one-way platform. The local hero's colliders are counted, so the platform is
// switched off for the hero once and back on only when its last collider has left; other bodies
// are switched collider by collider.
class OneSideTriggerScr : public qx::Component {
public:
    qx::Ref<OneSidePlatformScr> onps;
    int countHero = 0;

    void Awake() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;
};
