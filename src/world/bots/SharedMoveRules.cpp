/*
 * Computes movement from the values passed in and keeps no state between calls; only BreakAhead()
 * reaches into the physics world.
 */
#include "world/bots/SharedMoveRules.h"

#include <cmath>

#include "gameplay/WorldContact.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

qx::Vector2 SharedMoveRules::FadeImpulse(qx::Vector2 impulse, float brake) {
    if (impulse.sqrMagnitude() < 1e-10f) return impulse;
    const float len = impulse.magnitude();
    // With a brake of 2, a length of 5 is scaled by 3/5 to 3, while a length of 1.5 becomes zero
    // instead of overshooting into the opposite direction.
    return len <= brake ? qx::Vector2{} : impulse * ((len - brake) / len);
}

float SharedMoveRules::SwingVelocityX(int moveMode, qx::Vector2 toClaw, float runSpeed, float hangSpeed,
                                      float stopRotate, float gravitySign) {
    // With normal gravity, hangSpeed 10, stopRotate 0.3 and toClaw.y 0.8 the result is 8, or -8
    // when runSpeed is negative. A runSpeed of zero counts as running right.
    if (moveMode == 2)
        return gravitySign * toClaw.y < stopRotate ? 0.f
                                                    : gravitySign * hangSpeed * (runSpeed < 0 ? -toClaw.y : toClaw.y);
    if (moveMode == 4) return hangSpeed * -toClaw.y;
    if (moveMode == 5) return hangSpeed * toClaw.y;
    return 0.f;
}

qx::Vector2 SharedMoveRules::UnitToward(qx::Vector2 from, qx::Vector2 to) {
    const qx::Vector2 d = to - from;
    const float len = d.magnitude();
    return len <= 1e-5f ? qx::Vector2{} : d / len;
}

bool SharedMoveRules::BreakAhead(qx::Vector2 at, float facing, std::vector<qx::Collider2D*>& scratch) {
    scratch = qx::PhysicsWorld::Get().OverlapBoxAll(at + qx::Vector2{0.3f * facing, 0}, {1.1f, 1.1f}, 0);
    bool broke = false;
    // The break call stands left of the || so that it still runs for the remaining tiles after one
    // has broken.
    for (qx::Collider2D* c : scratch) broke = WorldContact::BreakDestroyable(c) || broke;
    return broke;
}

