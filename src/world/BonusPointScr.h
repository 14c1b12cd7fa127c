#pragma once
#include "platform/Ref.h"
#include "world/GroundRefreshScr.h"

namespace qx {
class Collider2D;
class GameObject;
} // namespace qx

// A mid-air refill of the air jump, the dash or both, spent only when it refilled something.
class BonusPointScr : public GroundRefreshScr {
public:
    int mode = 2; // 0 the dash, 1 the air jump, 2 both
    bool isReady = true;
    qx::Ref<qx::GameObject> sgo;      // shown while ready
    qx::Ref<qx::GameObject> sgoempty; // shown while spent

    void Disable() override;
    void Refresh() override { Enable(); }
    void Enable() override;
    void setReady() { isReady = true; }

protected:
    void OnTouch(qx::Collider2D* other) override;
};
