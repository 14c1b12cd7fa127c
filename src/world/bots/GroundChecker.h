#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/physics/Physics2D.h"

namespace qx {
class Collider2D;
}

class BotMove;
class TransformDeltaScr;

// The bot's ground sensor under its feet: whether it may jump, whether it stands on ice, and which
// platform carries it.
class GroundChecker : public qx::Component {
public:
    bool isGround = false;
    qx::Ref<qx::Collider2D> col;
    qx::Ref<BotMove> botMove;
    std::vector<qx::Collider2D*> colist;
    uint32_t groundMask = 0; // the ground layers of cf2d, as content gives them
    qx::ContactFilter2D cf2d;
    qx::Ref<TransformDeltaScr> tds;

    void Awake() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;
    void Recheck();

private:
    // Triggers (controllers, logic areas) are never ground.
    bool Touches(uint32_t layers) const;
    void IceCheck();
    void FindPlatform();
};
