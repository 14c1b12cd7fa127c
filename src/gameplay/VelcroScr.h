#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

// The claw's anchor: parented to what the claw holds so the claw rides along with it, and given
// back to the claw when the hook lets go.
class VelcroScr : public qx::Component {
public:
    qx::Ref<qx::Transform> parent; // the claw
    qx::Ref<qx::Transform> toStuff;
    bool isHero = true;

    void Init(qx::Transform* clawTr);
    void Stick(qx::Transform* target);
    void Return();
    void FixedUpdate() override;
    void OnDestroy() override;
};
