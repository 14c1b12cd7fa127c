/*
 * Declares the state that signals, ground checks and powers share to move one bot. Input methods
 * write the wanted and present speeds, GroundChecker writes friction, the platform and its own
 * ground flag, and FixedUpdate reads them all to set the body's velocity. Much of this state is
 * public because other components change it directly, so a new rule for a speed or friction has to
 * hold for their writes too.
 */
#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "world/IBody.h"
#include "world/IMindInteraction.h"

namespace qx {
class Animator;
class Collider2D;
class Rigidbody2D;
} // namespace qx

class BotControllet;
class BotDeathScr;
class BotType;
class GroundChecker;
class IPowerButton;
class SoundBarScr;
class StartBotState;
class TransformDeltaScr;

// A bot's body: a walking (or flying) robot steered by the same numbered control signals as the
// hero. It runs, jumps, slides on ice, dashes, swings on its own hook and rides platforms.
class BotMove : public qx::Component, public IBody, public IMindInteraction {
public:
    // Values of moveMode, which picks how WalkStep sets the velocity.
    static constexpr int MOVE_ON_GROUND = 0;
    static constexpr int MOVE_ON_ICE = 1;
    static constexpr int MOVE_TO_HOOK = 2;
    static constexpr int SPIN_ON_CLOCK = 4;
    static constexpr int SPIN_ON_COUNTER_CLOCK = 5;
    // Values of botTypeForMove; FixedUpdate just applies the platform delta for any other value.
    static constexpr int STATE_WALK = 0;
    static constexpr int STATE_FLY_COMET = 1;

    // x is left, y is right and z is jump; 1 means pressed. Press sets one side and clears the
    // other.
    qx::Vector3 arrowPress;
    bool isDead = false;
    qx::Ref<qx::GameObject> groundCheckerGO;
    qx::Ref<SoundBarScr> sbs;
    // Highest non-negative kill type the bot survives.
    int defence = 1;
    // The bot's own signed x speed, without any impulse; negative is left.
    float nowSpeed = 0;
    float speed = 5;
    float jumpPower = 11;
    // The speed last asked for. It equals nowSpeed after a press on ground and can differ from it
    // on ice.
    float wantXspeed = 0;
    float breakingSpeed = 0.2f;
    // Working speed of the last walking step, including the impulse.
    qx::Vector3 mySpeed;
    qx::Vector3 startPos;
    qx::Vector3 startAngle;
    bool isRight = true;
    // Outside push that fades by breakingSpeed on each walking step.
    qx::Vector2 addingSpeed;
    qx::Ref<qx::Transform> botGOwithSprites;
    qx::Ref<qx::Transform> bodySprite;
    qx::Ref<GroundChecker> groundChecker;
    // Platform whose movement is added to the bot; GroundChecker sets and clears it.
    qx::Ref<TransformDeltaScr> tds;
    qx::Ref<BotType> bt;
    qx::Ref<BotDeathScr> botDeath;
    qx::Ref<qx::Transform> cargo;
    bool isCanTurn = true;
    // Used as a switch: 0 is ice and 1 is ground.
    float friction = 1;
    float myYspeed = 0;
    // Lowest y velocity allowed, so the limit on falling. SetMinYSpeed changes it until Refresh
    // puts the constant back.
    float minYspeed;
    float hangSpeed;
    float hangStopRotate;
    bool oneSkip = false;
    bool isHang = false;
    // Freezes the x position while no side key is held; set for bots of type 2.
    bool onStopFreezY = false;
    int moveMode = MOVE_ON_GROUND;
    qx::Vector2 endSpeed;
    int botTypeForMove = 0;
    qx::Ref<qx::GameObject> iPowerGameObject;
    qx::Ref<IPowerButton> powerBtn;
    qx::Vector2 vec;
    // A negative value blocks the power.
    int iHavePower = 1;
    // Permissions for left, right and jump; 0 makes the matching press do nothing.
    qx::Vector3 movesIHave{1, 1, 1};
    bool isEnable = true;
    int iHaveContoller = -1;
    float botAngle = 0;
    // True when the next jump may play its sound.
    bool flag_s = true;
    bool isDash = false;
    // Set and cleared together with isDash; FixedUpdate needs both to hold the dash speed.
    bool blocked = false;
    float dashSpd = 0;

    BotMove();

    void Awake() override;
    void FixedUpdate() override;

    // ---- IBody and IMindInteraction
    int GetBodyType() override { return 1; }
    void AddSpeed(qx::Vector2 add_speed_f, float break_speed_f) override;
    void Kill(int kill_type) override;
    void SetPosition(qx::Vector3 new_pos) override;
    void SetMinYSpeed(float new_y_speed) override { minYspeed = new_y_speed; }
    void Interaction(int interactionType, int argument) override;

    // ---- control
    void TakeSignal(int arg, int signalFrom);
    void TakeSignal(int arg) { TakeSignal(arg, 0); }
    void TakeSignal(BotControllet* controller);
    void downLeft();
    void downRight();
    void downUp();
    void upLeft();
    void upRight();
    void DownPower();
    void UpPower();
    void TurnToRight(bool isRight_f);
    void ArrowPress(qx::Vector3 keys);
    void ArrowPress(qx::Vector3 keys, float timer_f);
    void SetArrowPress(qx::Vector3 keys);
    void SetAllStates(StartBotState* botState);
    void Dash();
    void unblock();
    void Die();
    void Disapear();
    void Refresh();
    void SetMoveYouHave(qx::Vector3 moves) { movesIHave = moves; }
    void SetFriction(float fric_f);
    void AddPos(qx::Vector3 d);
    void AddTds(TransformDeltaScr* platform);
    void setSpeed(qx::Vector2 spd_f);
    qx::Rigidbody2D* GetRb() const { return rb.get(); }
    qx::Vector3 GetPos() const;
    int GetTurn() const { return isRight ? 1 : -1; }
    bool GetIsRight() const { return isRight; }
    void SoundUnf() { flag_s = true; }
    // Back to the template's gravity scale.
    void RestoreGravity();
    void IHaveContoller() {}
    void playSound(int sound_id);
    // The shared signal table's names for the bot's answers to 6-10.
    void SignalPowerDown() { DownPower(); }
    void SignalPowerUp() { UpPower(); }
    // Goes through the power button, so it needs iHavePower and a button, and runs whichever power
    // is attached.
    void SignalDash() { DownPower(); }
    void SignalFace(bool right) { TurnToRight(right); }

private:
    qx::Ref<qx::Rigidbody2D> rb;
    qx::Ref<qx::Animator> anim;
    bool initialised = false;
    // The template's gravity, which a dash or a restart gives back: a flying bot has none.
    float startGravity = 1;
    // Buffer handed to BreakAhead on each dash step, kept as a member so its storage can be
    // reused.
    std::vector<qx::Collider2D*> breakScratch;

    void Initialise();
    void Press(bool left);
    void Release(bool left);
    void RenewLife();
    void WalkStep();
    void Carry();
};
