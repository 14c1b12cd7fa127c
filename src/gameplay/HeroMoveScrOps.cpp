// The dash, the flying form, the hero states and the operations other objects call on the hero.
#include <cmath>

#include "foundation/MyConst.h"
#include "foundation/MyCoroutine.h"
#include "gameplay/AnimatorControllerScr.h"
#include "gameplay/FlyModeScr.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/HookScr.h"
#include "gameplay/PlayerGOscr.h"
#include "gameplay/PlayerSoundScr.h"
#include "gameplay/WorldContact.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "world/ITileActivateScr.h"
#include "world/TransformDeltaScr.h"

namespace {
bool LocalPlayerDead() {
    return PlayerGOscr::instance && PlayerGOscr::instance->isDead;
}
} // namespace

// ---------------------------------------------------------------- dash

void HeroMoveScr::RememberGravity() {
    if (!rb) return;
    // A scale already at 0 is not stored: a second call in a row, as when a comet dash follows
    // SetState, keeps the real gravity instead of replacing it with 0.
    if (rb->gravityScale() != 0) gravity = rb->gravityScale();
    rb->SetGravityScale(0);
}

void HeroMoveScr::dDash() {
    if (LocalPlayerDead() || goingOn || (GameScr::instance && !GameScr::instance->isDash) || !rb) return;
    if (state == STATE_WALK) {
        if (dashCount < 1) return;
        DashEffect();
        Sound(1, true);
        isDash = true;
        blocked = true;
        --dashCount;
        // A wall jump's pending unblock would cut this dash short.
        CancelInvoke();
        RememberGravity();
        dashTimer = MyConst::DASH_TIME;
        dashSpd = MyConst::DASH_SPEED * Facing();
        // A crawling hero dashes against its facing: facing 1 gives -DASH_SPEED. isDashFromWall
        // then keeps DashStep from ending the dash on what is in front.
        if (isCrawling) {
            dashSpd = -dashSpd;
            isDashFromWall = true;
        }
        addingSpeed = {};
        setSpeed({dashSpd, 0});
    } else if (state == STATE_FLY_COMET) {
        if (fms && fms->shield) fms->shield->SetActive(true);
        // Drops the flight's own SetState0 timer; the one set below takes its place, so the flight
        // ends with the dash.
        CancelInvoke();
        isDash = true;
        DashEffect();
        Sound(1, true);
        blocked = true;
        RememberGravity();
        // unblock2 has to run before SetState0, hence 1.3 against 1.301 dash times: it ends the
        // dash and damps the climb while the comet state still holds.
        Invoke("unblock2", MyConst::DASH_TIME * 1.3f);
        Invoke("SetState0", MyConst::DASH_TIME * 1.301f);
        dashSpd = MyConst::DASH_SPEED;
        addingSpeed = {};
        // The flight direction is kept at four times the speed, (3, 4) becoming (12, 16), and
        // DashStep sets it again on each step.
        dashVel = rb->velocity() * 4.f;
        setSpeed(dashVel);
        dashCount = 0;
    }
}

void HeroMoveScr::TickDashTimer() {
    // Below 0 means no dash is being timed. With 0.01 left and a step of 0.02 the timer reaches
    // -0.01, is parked at -1 and unblock runs once.
    if (dashTimer < 0) return;
    dashTimer -= qx::Time::fixedDeltaTime;
    if (dashTimer <= 0) {
        dashTimer = -1;
        unblock();
    }
}

bool HeroMoveScr::BreakAhead() {
    // The box is 1.1 wide and centred 0.3 ahead, so it reaches 0.85 in front of the hero and 0.25
    // behind.
    const qx::Vector2 at = qx::Vector2(transform()->position()) + qx::Vector2{0.3f * Facing(), 0};
    breakScratch = qx::PhysicsWorld::Get().OverlapBoxAll(at, {1.1f, 1.1f}, 0);
    bool broke = false;
    // The call stands before the "or", so one broken object does not keep the rest from being
    // tried.
    for (qx::Collider2D* c : breakScratch) broke = WorldContact::BreakDestroyable(c) || broke;
    return broke;
}

void HeroMoveScr::DashStep() {
    setSpeed(state == STATE_WALK ? qx::Vector2{dashSpd, 0} : dashVel);
    // A step that broke something skips the wall test, so the dash carries on through the opening.
    if (BreakAhead()) return;
    if (isDashFromWall) return;
    if (frontLayers & grabMask) unblock();
}

// Ends a dash and opens the controls again. The gravity field must hold the real scale by now,
// which is why RememberGravity stores it before zeroing the body.
void HeroMoveScr::unblock() {
    isDash = false;
    isDashFromWall = false;
    if (rb) rb->SetGravityScale(gravity);
    blocked = false;
}

void HeroMoveScr::unblock2() {
    unblock();
    // Only 36% of the vertical speed survives, 10 becoming 3.6, so a comet dash does not fling the
    // hero on.
    if (rb) setSpeed({rb->velocity().x, rb->velocity().y * 0.36f});
}

// ---------------------------------------------------------------- flying form

void HeroMoveScr::FlyStep() {
    if (blocked && isDash) {
        DashStep();
        return;
    }
    // Only whether an axis is held counts, not its sign: x turns one way, y the other, and both
    // together cancel out.
    if (arrowPress.x != 0) angle -= flyRotateSpeed;
    if (arrowPress.y != 0) angle += flyRotateSpeed;
    const bool up = gravity > 0;
    const float a = up ? 1.f : -1.f, o = up ? 0.f : 3.14159265f;
    if (flyImage) {
        qx::Vector3 e = flyImage->transform()->localEulerAngles();
        // The angle is in radians clockwise from up, while Euler z is in degrees counterclockwise,
        // hence the minus. Flying right, angle 1.57, gives z about -90 under either gravity: the
        // reversed case shifts by pi and flips the sign.
        e.z = -(angle - o) * 57.29578f * a;
        flyImage->transform()->SetLocalEulerAngles(e);
    }
    setSpeed({flySpeed * std::sin(angle), flySpeed * std::cos(angle)});
}

void HeroMoveScr::FaceMotion() {
    // The run speed decides first, and the body's velocity only when it is 0; a hero with neither
    // keeps its facing.
    if (mySpeed != 0) {
        const float dir = mySpeed > 0 ? 1.f : -1.f;
        if (Facing() != dir) SetTurn(dir);
        return;
    }
    const float vx = rb ? rb->velocity().x : 0.f;
    if (vx > 0 && Facing() < 0)
        SetTurn(1.f);
    else if (vx < 0 && Facing() > 0)
        SetTurn(-1.f);
}

void HeroMoveScr::SetState(int n) {
    state = n;
    if (n == NOT_UPDATE) return;
    Form(n);
    if (n == STATE_WALK) {
        StopSound(7);
        if (rb) rb->SetGravityScale(gravity);
        // An early return, from launchHook or die, must not leave the flight's timer running into
        // a later flight.
        CancelInvoke("SetState0");
        blocked = false;
        FaceMotion();
        if (flyImage) flyImage->SetActive(false);
        if (heroImage) heroImage->SetActive(true);
    } else if (n == STATE_FLY_COMET) {
        Sound(7, true);
        // The order matters: the real gravity is stored first, then unblock ends a running dash
        // but puts that gravity back, so the scale is zeroed once more.
        RememberGravity();
        unblock();
        if (rb) rb->SetGravityScale(0);
        // Has to precede the Invoke below, or it would cancel the end of this flight too.
        CancelInvoke();
        dashCount = 1;
        AnimRun(false);
        SetTurn(1.f);
        if (fms) fms->RefreshTime();
        blocked = true;
        Invoke("SetState0", MyConst::FLY_TIME);
        if (heroImage) heroImage->SetActive(false);
        if (flyImage) flyImage->SetActive(true);
        const qx::Vector2 v = rb ? rb->velocity() : qx::Vector2{};
        // x goes first so the angle counts from up, as FlyStep reads it: velocity (5, 0) gives
        // 1.57, to the right, and (0, 5) gives 0.
        angle = std::atan2(v.x, v.y);
    }
}

// ---------------------------------------------------------------- forms, particles and sounds

void HeroMoveScr::Form(int n, bool flag) {
    if (!animCS) return;
    animCS->SetOfflineForm(n, {}, flag);
    animCS->SetFormOther(n, {}, flag);
}

void HeroMoveScr::DashEffect() {
    Form(AnimatorControllerScr::FORM_DASH);
    PlayPS(0);
    PlayPS(2);
}

void HeroMoveScr::AnimRun(bool b) {
    Form(AnimatorControllerScr::FORM_RUN, b);
}

void HeroMoveScr::PlayPS(int i) {
    if (MyConst::QUALITY_LEVEL > 0 || i < 0 || i >= static_cast<int>(particlesWhite.size())) return;
    if (qx::ParticleSystem* ps = particlesWhite[static_cast<size_t>(i)].get()) {
        // From the start again, even while the last puff still shows.
        ps->Stop();
        ps->Play();
    }
}

void HeroMoveScr::CheckFastPS() {
    if (std::fabs(addingSpeed.x) > 15) PlayFastSpeedPS();
}

void HeroMoveScr::Sound(int n, bool onlyInCamera) const {
    PlayerGOscr* p = hs ? hs->pgs.get() : nullptr;
    if (p && p->pss) p->pss->playSound(n, onlyInCamera);
}

void HeroMoveScr::StopSound(int n) const {
    PlayerGOscr* p = hs ? hs->pgs.get() : nullptr;
    if (p && p->pss) p->pss->StopSound(n);
}

// ---------------------------------------------------------------- hook

void HeroMoveScr::launchHook() {
    if (LocalPlayerDead() || (GameScr::instance && !GameScr::instance->isHook) || !hook || hook->isLaunched) return;
    if (state == STATE_FLY_COMET) {
        CancelInvoke("SetState0");
        SetState(STATE_WALK);
    }
    hook->transform()->SetPosition(transform()->position());
    hook->launch();
}

void HeroMoveScr::hideHook() {
    // Has to come before the hook's own hideHook, which resets moveMode. A swing keeps part of its
    // pace: a velocity of 12 becomes an addingSpeed of 10.
    if ((moveMode == SPIN_ON_CLOCK || moveMode == SPIN_ON_COUNTER_CLOCK) && rb) {
        breakingSpeed = 0.2f;
        addingSpeed.x = rb->velocity().x / 1.2f;
    }
    if (hook) {
        hook->hideHook();
    } else {
        moveMode = MOVE_ON_GROUND;
        RestoreGravity();
        isHang = false;
    }
}

// ---------------------------------------------------------------- operations

void HeroMoveScr::die() {
    SetState(STATE_WALK);
    hideHook();
}

void HeroMoveScr::refreshSpeed() {
    goingOn = false;
    addingSpeed = {};
    setSpeed({0, 0});
    myYspeed = 0;
    if (arrowPress.x == 0 && arrowPress.y == 0) mySpeed = 0;
    unblock();
    dashCount = MaxDash;
    moveMode = MOVE_ON_GROUND;
    slideSpeed = 0;
}

void HeroMoveScr::refreshProperties() {
    speed = MyConst::RUN_SPEED;
    jumpPower = MyConst::JUMP_SPEED;
    minYspeed = MyConst::MIN_Y_SPEED;
}

void HeroMoveScr::SetBlock(bool b) {
    // Cleared first, since goingOn would make the run survive the key release that closes this
    // method.
    goingOn = false;
    blocked = b;
    if (b) {
        setSpeed({0, 0});
        speed = 0;
    } else {
        speed = MyConst::RUN_SPEED;
    }
    upRight();
}

void HeroMoveScr::blockAndGo(bool right) {
    goingOn = false;
    if (right)
        downRight();
    else
        downLeft();
    blocked = true;
    // Letting go of a run key would otherwise stop the run it started.
    goingOn = true;
}

void HeroMoveScr::addSpeedStd(float x, float y, float brake) {
    addingSpeed.x = x;
    breakingSpeed = brake;
    if (rb) setSpeed({rb->velocity().x, y});
}

void HeroMoveScr::SetGravityScale(float value) {
    // The value becomes what unblock and RestoreGravity return to, even 0; DisableGravity is the
    // way to a passing zero.
    gravity = value;
    if (rb) rb->SetGravityScale(value);
}

void HeroMoveScr::DisableGravity() {
    RememberGravity();
}

void HeroMoveScr::RestoreGravity() {
    if (rb) rb->SetGravityScale(gravity);
}

bool HeroMoveScr::SetMaxDash() {
    const bool changed = dashCount != MaxDash;
    dashCount = MaxDash;
    return changed;
}

bool HeroMoveScr::SetMaxJump() {
    jumpCount = MyConst::MAX_JUMPS_IN_AIR;
    return true;
}

void HeroMoveScr::SetSignal(int signal) {
    switch (signal) {
    case 0: downLeft(); break;
    case 1: downRight(); break;
    case 2: downUp(); break;
    case 3:
        upLeft();
        upRight();
        break;
    case 4:
        downLeft();
        downUp();
        break;
    case 5:
        downRight();
        downUp();
        break;
    case 6: launchHook(); break;
    case 7: hideHook(); break;
    case 8: dDash(); break;
    // Stops like signal 3, then faces left for 9 and right for 10.
    case 9:
    case 10:
        upLeft();
        upRight();
        SetTurn(signal == 9 ? -1.f : 1.f);
        break;
    default: break;
    }
}

void HeroMoveScr::SetAnotherPlayer(bool value) {
    isAnotherPlayer = value;
    // DisableColliders also parks the hook, which lets it follow the streamed claw position.
    if (hook) hook->DisableColliders();
}

void HeroMoveScr::HardMoveToByTime(qx::Vector3 position, float time, std::function<void()> action) {
    StartCoroutine(MyCoroutine::MoveTransformByTime(transform(), position, time, false, std::move(action)));
}

void HeroMoveScr::MoveTo(qx::Vector3 position, float speed_f, std::function<void()> action) {
    if (action)
        StartCoroutine(MyCoroutine::MoveTransform(transform(), position, speed_f, false, std::move(action)));
    else
        StartCoroutine(MyCoroutine::MoveTransform(transform(), position, speed_f, false));
}

bool HeroMoveScr::IsSamePlatform(bool ground) {
    if (!ground) return false;
    RefreshContacts();
    // A moving platform in colist that is also in colistF or colistB makes the answer false. A
    // grounded hero with no moving platform among its contacts gets true.
    for (qx::Collider2D* c : colist) {
        if (!c->gameObject()->GetComponent<TransformDeltaScr>()) continue;
        for (const auto* list : {&colistF, &colistB})
            for (qx::Collider2D* o : *list)
                if (o == c) return false;
    }
    return true;
}

qx::GameObject* HeroMoveScr::GetActiveObj(const std::vector<qx::Collider2D*>& colliders, qx::Vector2 point) const {
    std::vector<qx::GameObject*> targets;
    for (qx::Collider2D* c : colliders)
        if (c && c->gameObject()->GetComponent<ITileActivateScr>()) targets.push_back(c->gameObject());
    if (targets.empty()) return nullptr;
    if (targets.size() == 1) return targets.front();
    // Among several candidates the one covering the point wins; only when none does is the nearest
    // to the hero taken.
    for (qx::Collider2D* c : colliders)
        if (c && c->gameObject()->GetComponent<ITileActivateScr>() && c->OverlapPoint(point)) return c->gameObject();
    qx::GameObject* best = nullptr;
    float bestD = 0;
    const qx::Vector2 me = transform()->position();
    for (qx::GameObject* g : targets) {
        const float d = (qx::Vector2(g->transform()->position()) - me).sqrMagnitude();
        if (!best || d < bestD) {
            best = g;
            bestD = d;
        }
    }
    return best;
}
