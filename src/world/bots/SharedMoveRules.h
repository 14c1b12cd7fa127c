#pragma once
#include <vector>

#include "platform/Math.h"

namespace qx {
class Collider2D;
} // namespace qx

// Movement rules the hero and the bots obey alike: the numbered control signals, the fading
// impulse, the swing on a hook, and the dash that breaks tiles ahead.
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
};
