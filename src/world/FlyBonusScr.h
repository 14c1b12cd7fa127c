#pragma once
#include "platform/Ref.h"
#include "world/GroundRefreshScr.h"

namespace qx {
class Collider2D;
class GameObject;
} // namespace qx

// A mid-air refill that turns the hero into its flying form; the hook may take it too.
class FlyBonusScr : public GroundRefreshScr {
public:
    bool isReady = true;
    bool hookable = true;
    qx::Ref<qx::GameObject> image;      // shown while ready
    qx::Ref<qx::GameObject> imageEmpty; // shown while spent

    void Disable() override;
    void Refresh() override { Enable(); }
    void Enable() override;

protected:
    void OnTouch(qx::Collider2D* other) override;
};
