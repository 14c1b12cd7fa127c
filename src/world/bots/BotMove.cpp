/*
 * Turns control signals into rigidbody motion. Presses and releases set nowSpeed and wantXspeed,
 * and FixedUpdate makes a velocity from them each physics step, adds a fading impulse and then
 * shifts the bot by the delta of the platform it rides. A dash replaces the walking step until its
 * timer calls unblock. Initialise has to run first, since it finds the body, ground checker and
 * power button and records the start that Refresh goes back to. Die hides the bot and leaves
 * Disapear pending; Refresh cancels that call and restores the bot.
 */
#include "world/bots/BotMove.h"

#include <algorithm>
#include <cmath>

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "presentation/sound/SoundBarScr.h"
#include "world/TransformDeltaScr.h"
#include "world/bots/BotControllet.h"
#include "world/bots/BotDeathScr.h"
#include "world/bots/BotType.h"
#include "world/bots/GroundChecker.h"
#include "world/bots/IPowerButton.h"
#include "world/bots/SharedMoveRules.h"
#include "world/bots/StartBotState.h"

// Invoke finds its target by string, so "unblock", "SoundUnf" and "Disapear" have to match the
// names registered here. The cast on TakeSignal picks the overload with a single int.
QX_COMPONENT(BotMove) {
    r.field("arrowPress", &BotMove::arrowPress)
        .field("groundCheckerGO", &BotMove::groundCheckerGO)
        .field("sbs", &BotMove::sbs)
        .field("defence", &BotMove::defence)
        .field("speed", &BotMove::speed)
        .field("jumpPower", &BotMove::jumpPower)
        .field("breakingSpeed", &BotMove::breakingSpeed)
        .field("isRight", &BotMove::isRight)
        .field("botGOwithSprites", &BotMove::botGOwithSprites)
        .field("bodySprite", &BotMove::bodySprite)
        .field("botDeath", &BotMove::botDeath)
        .field("isCanTurn", &BotMove::isCanTurn)
        .field("minYspeed", &BotMove::minYspeed)
        .field("hangSpeed", &BotMove::hangSpeed)
        .field("hangStopRotate", &BotMove::hangStopRotate)
        .field("botTypeForMove", &BotMove::botTypeForMove)
        .field("iPowerGameObject", &BotMove::iPowerGameObject)
        .field("iHavePower", &BotMove::iHavePower)
        .field("movesIHave", &BotMove::movesIHave)
        .field("isEnable", &BotMove::isEnable)
        .field("iHaveContoller", &BotMove::iHaveContoller)
        .method("downLeft", &BotMove::downLeft)
        .method("downRight", &BotMove::downRight)
        .method("downUp", &BotMove::downUp)
        .method("upLeft", &BotMove::upLeft)
        .method("upRight", &BotMove::upRight)
        .method("DownPower", &BotMove::DownPower)
        .method("UpPower", &BotMove::UpPower)
        .method("TurnToRight", &BotMove::TurnToRight)
        .method("Dash", &BotMove::Dash)
        .method("unblock", &BotMove::unblock)
        .method("Die", &BotMove::Die)
        .method("Disapear", &BotMove::Disapear)
        .method("Refresh", &BotMove::Refresh)
        .method("SoundUnf", &BotMove::SoundUnf)
        .method("IHaveContoller", &BotMove::IHaveContoller)
        .method("playSound", &BotMove::playSound)
        .method("TakeSignal", static_cast<void (BotMove::*)(int)>(&BotMove::TakeSignal));
}

namespace {
// Compared with squared lengths, so it treats vectors shorter than about 0.00001 as zero.
constexpr float kZero = 1e-10f;

// The bot can be destroyed during the wait, so the Ref is tested after it and the press is dropped
// if the bot is gone.
qx::Routine PressLater(qx::Ref<BotMove> bot, qx::Vector3 keys, float seconds) {
    co_await qx::Seconds(seconds);
    if (bot) bot->ArrowPress(keys);
}
} // namespace

BotMove::BotMove()
    : minYspeed(MyConst::MIN_Y_SPEED), hangSpeed(MyConst::HOOK_ROTATION_SPEED),
      hangStopRotate(MyConst::HOOK_STOP_ROTATION) {}

void BotMove::Awake() {
    Initialise();
}

// Runs once, from Awake or from SetAllStates, whichever comes first. The gravity scale has to be
// read before a dash sets it to 0, or RestoreGravity would give back the wrong value.
void BotMove::Initialise() {
    if (initialised) return;
    initialised = true;
    rb = GetComponent<qx::Rigidbody2D>();
    if (rb) startGravity = rb->gravityScale();
    anim = GetComponent<qx::Animator>();
    if (groundCheckerGO) groundChecker = groundCheckerGO->GetComponent<GroundChecker>();
    if (qx::Transform* up = transform()->parent()) bt = up->gameObject()->GetComponent<BotType>();
    startPos = transform()->localPosition();
    startAngle = transform()->localEulerAngles();
    if (bt && bt->cargo) cargo = bt->cargo->transform();
    onStopFreezY = bt && bt->type == 2;
    if (iPowerGameObject) powerBtn = iPowerGameObject->GetComponent<IPowerButton>();
    // Run animation keeps pace with bots faster than 5: speed 10 plays at 2, and speed 20 would
    // give 4 but is capped at 3.
    if (anim && speed > 5) anim->speed = std::min(speed / 5.f, 3.f);
    botAngle = transform()->eulerAngles().z;
}

// ---------------------------------------------------------------- IBody and the pickup contract

void BotMove::AddSpeed(qx::Vector2 add_speed_f, float break_speed_f) {
    // The horizontal part is stored because WalkStep rewrites the x velocity from nowSpeed and
    // would erase a direct push. The vertical part can go straight to the body, as WalkStep
    // carries the current y velocity over.
    addingSpeed.x = add_speed_f.x;
    breakingSpeed = break_speed_f;
    if (!rb) return;
    rb->SetVelocity({rb->velocity().x, add_speed_f.y});
    myYspeed = rb->velocity().y;
}

void BotMove::Kill(int kill_type) {
    // A negative type kills whatever the defence; otherwise the type has to exceed it. With
    // defence 1, type 1 is survived and type 2 kills.
    if (kill_type < 0 || defence < kill_type) Die();
}

void BotMove::SetPosition(qx::Vector3 new_pos) {
    transform()->SetPosition(new_pos);
}

void BotMove::Interaction(int interactionType, int argument) {
    if (interactionType != 0 || argument < 0) return;
    // Arguments 0 and 1 set iHavePower; a larger one leaves it alone and just plays the sound.
    if (argument <= 1) iHavePower = argument;
    playSound(2);
}

// ---------------------------------------------------------------- control

void BotMove::RenewLife() {
    // Each signal accepted by TakeSignal restarts the life countdown, so a bot under control
    // doesn't time out.
    if (bt) bt->RefreshTime();
}

void BotMove::TakeSignal(int arg, int /*signalFrom*/) {
    RenewLife();
    SharedMoveRules::ApplySignal(*this, arg);
}

void BotMove::TakeSignal(BotControllet* controller) {
    // A controller object is obeyed just while iHaveContoller is negative. The numbered overload
    // has no such check.
    if (iHaveContoller >= 0 || !controller) return;
    RenewLife();
    SharedMoveRules::ApplySignal(*this, controller->type);
}

void BotMove::Press(bool left) {
    if ((left ? movesIHave.x : movesIHave.y) == 0) return;
    // Lifts the x freeze that Release put on a bot of type 2, which would otherwise hold it in
    // place.
    if (onStopFreezY && rb) rb->SetConstraints(qx::RigidbodyConstraints2D::FreezeRotation);
    arrowPress.x = left ? 1.f : 0.f;
    arrowPress.y = left ? 0.f : 1.f;
    const float s = left ? -speed : speed;
    if (friction != 0) {
        nowSpeed = wantXspeed = s;
    } else {
        // On ice a press only changes where the bot wants to go, unless it stands still.
        wantXspeed = s;
        if (nowSpeed == 0) nowSpeed = s;
    }
    if (rb) rb->SetVelocity({nowSpeed, rb->velocity().y});
    // Turns when the facing disagrees with the key: facing right (isRight true) with left pressed
    // (left true) compares equal and calls TurnToRight(false).
    if (isRight == left) TurnToRight(!left);
}

void BotMove::Release(bool left) {
    if ((left ? movesIHave.x : movesIHave.y) == 0) return;
    if (onStopFreezY && rb)
        rb->SetConstraints(qx::RigidbodyConstraints2D::FreezePositionX | qx::RigidbodyConstraints2D::FreezeRotation);
    (left ? arrowPress.x : arrowPress.y) = 0;
    nowSpeed = 0;
    if (friction != 0 && rb) rb->SetVelocity({0, rb->velocity().y});
}

void BotMove::downLeft() {
    Press(true);
}
void BotMove::downRight() {
    Press(false);
}
void BotMove::upLeft() {
    Release(true);
}
void BotMove::upRight() {
    Release(false);
}

void BotMove::downUp() {
    if (movesIHave.z == 0 || !groundChecker || !groundChecker->isGround || !rb) return;
    rb->SetVelocity({rb->velocity().x, jumpPower});
    if (!flag_s) return;
    playSound(0);
    flag_s = false;
    Invoke("SoundUnf", 0.3f);
}

void BotMove::DownPower() {
    if (iHavePower >= 0 && powerBtn) powerBtn->PowerStart();
}

void BotMove::UpPower() {
    if (iHavePower >= 0 && powerBtn) powerBtn->PowerStop();
}

void BotMove::TurnToRight(bool isRight_f) {
    isRight = isRight_f;
    if (!isCanTurn || !botGOwithSprites) return;
    qx::Vector3 s = botGOwithSprites->localScale();
    s.x = std::fabs(s.x) * (isRight ? 1.f : -1.f);
    botGOwithSprites->SetLocalScale(s);
}

void BotMove::ArrowPress(qx::Vector3 keys) {
    // No keys at all means letting go of both sides. The other values are compared with exactly 1,
    // and if left and right are both 1, the right press runs last and wins.
    if (keys.sqrMagnitude() < kZero) {
        upLeft();
        upRight();
        return;
    }
    if (keys.x == 1) downLeft();
    if (keys.y == 1) downRight();
    if (keys.z == 1) downUp();
}

void BotMove::ArrowPress(qx::Vector3 keys, float timer_f) {
    StartCoroutine(PressLater(qx::Ref<BotMove>(this), keys, timer_f));
}

void BotMove::SetArrowPress(qx::Vector3 keys) {
    if (keys.x == 1) downLeft();
    if (keys.y == 1) downRight();
}

void BotMove::SetAllStates(StartBotState* botState) {
    // The state may arrive before Awake, and the presses below need the body and start values.
    Initialise();
    if (!botState) return;
    mySpeed = {botState->mySpeed.x, botState->mySpeed.y, 0};
    arrowPress = botState->arrowPress;
    // Passed by value, which matters: Press rewrites the arrowPress member while SetArrowPress is
    // still reading its keys.
    SetArrowPress(arrowPress);
}

// Callers may repeat the same value, which changes nothing. Going to 1 makes the wanted speed the
// real one; going to 0 makes the present speed the wanted one, so the bot enters ice without a
// jump in speed.
void BotMove::SetFriction(float fric_f) {
    if (fric_f == friction) return;
    friction = fric_f;
    if (fric_f == 1) nowSpeed = wantXspeed;
    if (fric_f == 0) wantXspeed = nowSpeed;
}

void BotMove::AddPos(qx::Vector3 d) {
    transform()->SetPosition(transform()->position() + d);
}

void BotMove::AddTds(TransformDeltaScr* platform) {
    tds = platform;
}

void BotMove::setSpeed(qx::Vector2 spd_f) {
    if (rb) rb->SetVelocity(spd_f);
}

qx::Vector3 BotMove::GetPos() const {
    return transform()->position();
}

void BotMove::playSound(int sound_id) {
    // A bot outside the camera view stays silent.
    if (sbs && MyFunc::inCamera(GetPos())) sbs->play(sound_id);
}

// ---------------------------------------------------------------- dash

void BotMove::Dash() {
    // Drops the unblock of an earlier dash, which would otherwise cut this one short.
    CancelInvoke();
    isDash = true;
    if (rb) rb->SetGravityScale(0);
    Invoke("unblock", MyConst::DASH_TIME);
    // The dash velocity is fixed here, so a turn during the dash doesn't reverse it.
    dashSpd = isRight ? MyConst::DASH_SPEED : -MyConst::DASH_SPEED;
    // A leftover impulse would push the bot again once WalkStep resumes.
    if (addingSpeed.sqrMagnitude() >= kZero) addingSpeed = {};
    blocked = true;
    setSpeed({dashSpd, 0});
}

void BotMove::unblock() {
    isDash = blocked = false;
    RestoreGravity();
}

// Gives back the recorded scale instead of 1, so a bot that started without gravity doesn't begin
// to fall after a dash.
void BotMove::RestoreGravity() {
    if (rb) rb->SetGravityScale(startGravity);
}

// ---------------------------------------------------------------- the physics step

void BotMove::FixedUpdate() {
    if (!isEnable || !rb) return;
    if (botTypeForMove == STATE_FLY_COMET) {
        // Flies along the z angle recorded in Initialise, converted to radians: at 90 degrees with
        // nowSpeed 5 the velocity is about (0, 5).
        const float a = botAngle * 3.14159265f / 180.f;
        endSpeed = qx::Vector2{std::cos(a), std::sin(a)} * nowSpeed;
        rb->SetVelocity(endSpeed);
    } else if (botTypeForMove == STATE_WALK) {
        if (blocked && isDash) {
            // Set again on each step, so a key press during the dash is overwritten and the bot
            // neither climbs nor falls.
            rb->SetVelocity({dashSpd, 0});
            SharedMoveRules::BreakAhead(GetPos(), isRight ? 1.f : -1.f, breakScratch);
            return; // no platform ride while dashing
        }
        WalkStep();
    }
    Carry();
}

void BotMove::WalkStep() {
    // mySpeed.x still holds the value of the last step, so this has to come before it is renewed;
    // the animator is left alone while the two match.
    if (anim && mySpeed.x != nowSpeed) anim->SetBool("isRun", nowSpeed != 0);
    const qx::Vector2 v = rb->velocity();
    mySpeed.x = nowSpeed;
    // Limits the fall: with minYspeed at -10, a y velocity of -14 becomes -10, while -3 or a jump
    // passes unchanged.
    myYspeed = mySpeed.y = std::max(v.y, minYspeed);
    if (addingSpeed.sqrMagnitude() >= kZero) {
        addingSpeed = SharedMoveRules::FadeImpulse(addingSpeed, breakingSpeed);
        // Added to a value freshly taken from nowSpeed, so the impulse never builds up from step
        // to step and nowSpeed stays the bot's own speed.
        mySpeed.x += addingSpeed.x;
    }
    if (friction == 0) {
        // On ice, a bot that has come to a stop takes up the speed it last wanted.
        if (v.x == 0) nowSpeed = mySpeed.x = wantXspeed;
    } else {
        rb->SetVelocity({mySpeed.x, mySpeed.y});
    }
    if (moveMode == MOVE_ON_GROUND) {
        // The impulse is already in mySpeed.x: it counts once.
        if (isHang)
            rb->SetVelocity(rb->velocity() + addingSpeed);
        else
            rb->SetVelocity({mySpeed.x, myYspeed + addingSpeed.y});
    } else if (moveMode == MOVE_TO_HOOK || moveMode == SPIN_ON_CLOCK || moveMode == SPIN_ON_COUNTER_CLOCK) {
        // Without a power button the bot's own position stands in for the claw.
        const qx::Vector3 claw = powerBtn ? powerBtn->GetPos() : GetPos();
        vec = SharedMoveRules::UnitToward(GetPos(), claw);
        rb->SetVelocity({SharedMoveRules::SwingVelocityX(moveMode, vec, mySpeed.x, hangSpeed, hangStopRotate),
                         rb->velocity().y});
    }
}

void BotMove::Carry() {
    TransformDeltaScr* platform = tds.get();
    if (!platform) return;
    // Refresh has just put the bot at its start, so the first platform delta after it is dropped.
    // The flag waits until there is a platform to skip.
    if (oneSkip) {
        oneSkip = false;
        return;
    }
    AddPos(platform->nowDelta);
}

// ---------------------------------------------------------------- death and restart

void BotMove::Die() {
    // Hands the carried objects to the world before the bot goes, so they are no longer children
    // of its cargo when the root is destroyed or deactivated.
    if (cargo) {
        qx::Transform* world = GameScr::instance && GameScr::instance->worldGo
                                   ? GameScr::instance->worldGo->transform()
                                   : nullptr;
        // Copy first: re-parenting changes the list under the loop.
        const std::vector<qx::Transform*> held = cargo->Children();
        for (qx::Transform* t : held) t->SetParent(world);
    }
    isDead = true;
    playSound(1);
    if (botDeath) botDeath->Show();
    gameObject()->SetActive(false);
    // The root outlives the body by 6 seconds, unless Refresh cancels the call.
    Invoke("Disapear", 6.f);
}

void BotMove::Disapear() {
    if (bt) bt->Die();
}

void BotMove::Refresh() {
    if (!IsAlive() || !rb) return;
    // A bot switched off for a reason other than death stays off.
    if (!gameObject()->activeSelf() && !isDead) return;
    // A Disapear left over from Die would otherwise remove the bot after it has been restored.
    CancelInvoke();
    isDead = false;
    gameObject()->SetActive(true);
    rb->SetVelocity({0, 0});
    rb->SetAngularVelocity(0);
    // Both speeds go to zero, since leaving ice or stopping on it copies wantXspeed into nowSpeed
    // and would set the bot moving.
    wantXspeed = nowSpeed = 0;
    transform()->SetEulerAngles(startAngle);
    transform()->SetLocalPosition(startPos);
    if (botDeath) botDeath->Hide();
    flag_s = true;
    oneSkip = true;
    isDash = blocked = false;
    minYspeed = MyConst::MIN_Y_SPEED;
    RestoreGravity();
    addingSpeed = {};
}
