#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Transform;
} // namespace qx

// The hero's movement model. So far: the counts that pickups refill, whether the hero stands on
// the ground, and the operations the player object and the hero body call (state, block, facing,
// motion reset, the copy flag); running, jumping, dashing and the hook come with the movement's
// own work.
class HeroMoveScr : public qx::Component {
public:
    static constexpr int STATE_WALK = 0;
    static constexpr int STATE_FLY_COMET = 1;
    static constexpr int NOT_UPDATE = 2;

    bool onGround = true;
    int dashCount = 1;
    int maxDash = 1;
    int jumpCount = 0;
    int state = STATE_WALK;
    bool blocked = false;
    bool isRight = true;
    bool isAnotherPlayer = false;
    float mySpeed = 0;
    float myYspeed = 0;
    // The transforms whose x scale shows the facing.
    std::vector<qx::Ref<qx::Transform>> mirrored;

    // The dash count becomes its maximum; true when that changed it.
    bool SetMaxDash();
    // The air-jump count becomes its maximum; always true.
    bool SetMaxJump();

    void SetState(int newState) { state = newState; }
    void SetBlock(bool value) { blocked = value; }
    // Velocity and own speeds zero, movement unblocked, dashes refilled.
    void refreshSpeed();
    void hideHook() {}
    // Back to walking with the hook retracted.
    void die();
    // The local scale of the first mirrored transform (x is the facing).
    qx::Vector3 GetTurn() const;
    void SetTurn(qx::Vector3 scale);
    void SetTurn(float t) { SetTurn(qx::Vector3{t, 1, 1}); }
    void SetAnotherPlayer(bool value) { isAnotherPlayer = value; }
    qx::Vector2 getMainProp() const { return {mySpeed, myYspeed}; }
    void setMainProp(qx::Vector2 v) {
        mySpeed = v.x;
        myYspeed = v.y;
    }
    void downLeft() {}
    void upLeft() {}
    void downRight() {}
    void upRight() {}
    void downUp() {}
};
