#pragma once
#include <vector>

#include "platform/Math.h"

#include <string>

#include "platform/Ref.h"

namespace qx {
class CircleCollider2D;
class Collider2D;
class Component;
class DistanceJoint2D;
class GameObject;
class Transform;
} // namespace qx

class VelcroScr;

// Movement rules the hero and the bots obey alike: the numbered control signals, the fading
// impulse, the swing on a hook, the dash that breaks tiles ahead and the claw's flight.
class SharedMoveRules {
public:
    SharedMoveRules() = delete;

    // Applies control signal 0-10 through the mover's own operations; other numbers do nothing.
    // The mover offers downLeft, downRight, downUp, upLeft, upRight, SignalPowerDown (6),
    // SignalPowerUp (7), SignalDash (8) and SignalFace(bool right) (9 and 10).
    template <class Mover>
    static void ApplySignal(Mover& m, int signal) {
        switch (signal) {
        case 0: m.downLeft(); break;
        case 1: m.downRight(); break;
        case 2: m.downUp(); break;
        case 3:
            m.upLeft();
            m.upRight();
            break;
        case 4:
            m.downLeft();
            m.downUp();
            break;
        case 5:
            m.downRight();
            m.downUp();
            break;
        case 6: m.SignalPowerDown(); break;
        case 7: m.SignalPowerUp(); break;
        case 8: m.SignalDash(); break;
        case 9:
        case 10:
            m.upLeft();
            m.upRight();
            m.SignalFace(signal == 10);
            break;
        default: break;
        }
    }

    // The impulse one physics step later: `brake` closer to zero along a straight line, exactly
    // zero once within reach.
    static qx::Vector2 FadeImpulse(qx::Vector2 impulse, float brake);

    // Horizontal velocity of a body on its hook (mode 2 swing, 4 clockwise, 5 counter-clockwise)
    // given the unit direction to the claw. A swing pushes toward the running direction and stops
    // pushing once the body is high on the side (below `stopRotate`).
    static float SwingVelocityX(int moveMode, qx::Vector2 toClaw, float runSpeed, float hangSpeed, float stopRotate,
                                float gravitySign = 1.f);

    // Unit vector from `from` to `to`; zero when they are 1e-5 apart or closer.
    static qx::Vector2 UnitToward(qx::Vector2 from, qx::Vector2 to);

    // Breaks every destroyable tile overlapping the 1.1 x 1.1 box 0.3 ahead of `at`; true when
    // one broke. `scratch` is reused between calls.
    static bool BreakAhead(qx::Vector2 at, float facing, std::vector<qx::Collider2D*>& scratch);

    // Reach of the claw along each axis: the length over the square root of two, to one decimal
    // with halves to even (10.5 gives 7.4).
    static float ClawReach(float maxLength);

    // Moves `claw` straight toward `target` by at most speed x one physics step; true on arrival.
    static bool FlyClaw(qx::Transform* claw, qx::Vector3 target, float speed);

    // The claw's transform, collider and rope joint.
    static void FindClawParts(const qx::GameObject* claw, qx::Ref<qx::Transform>& tr,
                              qx::Ref<qx::CircleCollider2D>& collider, qx::Ref<qx::DistanceJoint2D>& joint);
    // Replaces the hook's anchor with a fresh copy of `anchorTemplate` under the hook, bound to the
    // claw; none when the template or the claw is missing.
    static void RemakeAnchor(qx::Component& hook, qx::Ref<VelcroScr>& anchor, const std::string& anchorTemplate,
                             qx::Transform* claw);
};
