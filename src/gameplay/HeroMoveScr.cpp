/*
 * Turns run and jump presses, and what three box sensors touch, into the hero's velocity. A run
 * press on foot writes the velocity at once and sets skipStep, so that the next FixedUpdate does
 * not overwrite it; other steps go to WalkStep or FlyStep by state. WalkStep refreshes the
 * contacts, lets the rule for moveMode set the speeds, then fades addingSpeed. The rules share
 * mySpeed, myYspeed, bms and nowDelta, and a jump between two steps uses the platform data the
 * last step left there.
 */
#include "gameplay/HeroMoveScr.h"

#include <cmath>

#include "foundation/MyConst.h"
#include "gameplay/AnimatorControllerScr.h"
#include "gameplay/FlyModeScr.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroSctickerScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/HookScr.h"
#include "gameplay/SynchMaster.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "world/TransformDeltaScr.h"

QX_COMPONENT(HeroMoveScr) {
    r.field("speed", &HeroMoveScr::speed)
        .field("jumpPower", &HeroMoveScr::jumpPower)
        .field("minYspeed", &HeroMoveScr::minYspeed)
        .field("hangSpeed", &HeroMoveScr::hangSpeed)
        .field("hangStopRotate", &HeroMoveScr::hangStopRotate)
        .field("flySpeed", &HeroMoveScr::flySpeed)
        .field("flyRotateSpeed", &HeroMoveScr::flyRotateSpeed)
        .field("xx_spd", &HeroMoveScr::xx_spd)
        .field("del", &HeroMoveScr::del)
        .field("gravityState", &HeroMoveScr::gravityState)
        .field("canDashAfterCrawling", &HeroMoveScr::canDashAfterCrawling)
        .field("MaxDash", &HeroMoveScr::MaxDash)
        .field("gravity", &HeroMoveScr::gravity)
        .field("m_WhatIsGround", &HeroMoveScr::m_WhatIsGround)
        .field("GroundChecker", &HeroMoveScr::GroundChecker)
        .field("FrontChecker", &HeroMoveScr::FrontChecker)
        .field("BackChecker", &HeroMoveScr::BackChecker)
        .field("swapByTurn", &HeroMoveScr::swapByTurn)
        .field("hook", &HeroMoveScr::hook)
        .field("heroImage", &HeroMoveScr::heroImage)
        .field("flyImage", &HeroMoveScr::flyImage)
        .field("particlesWhite", &HeroMoveScr::particlesWhite)
        .field("stickerObj", &HeroMoveScr::stickerObj)
        .method("downLeft", &HeroMoveScr::downLeft)
        .method("upLeft", &HeroMoveScr::upLeft)
        .method("downRight", &HeroMoveScr::downRight)
        .method("upRight", &HeroMoveScr::upRight)
        .method("downUp", &HeroMoveScr::downUp)
        .method("dDash", &HeroMoveScr::dDash)
        .method("launchHook", &HeroMoveScr::launchHook)
        .method("hideHook", &HeroMoveScr::hideHook)
        .method("SetState", &HeroMoveScr::SetState)
        .method("SetState0", &HeroMoveScr::SetState0)
        .method("unblock", &HeroMoveScr::unblock)
        .method("unblock2", &HeroMoveScr::unblock2)
        .method("refreshSpeed", &HeroMoveScr::refreshSpeed)
        .method("refreshProperties", &HeroMoveScr::refreshProperties)
        .method("SetBlock", &HeroMoveScr::SetBlock)
        .method("SetGravityScale", &HeroMoveScr::SetGravityScale)
        .method("SetSignal", &HeroMoveScr::SetSignal);
}

namespace {
constexpr float kMoveEps = 0.1f;
uint32_t LayerBit(const char* name) {
    return qx::Layers::GetMask({name});
}
} // namespace

HeroMoveScr::HeroMoveScr()
    : speed(MyConst::RUN_SPEED), jumpPower(MyConst::JUMP_SPEED), minYspeed(MyConst::MIN_Y_SPEED),
      hangSpeed(MyConst::HOOK_ROTATION_SPEED), hangStopRotate(MyConst::HOOK_STOP_ROTATION),
      flySpeed(MyConst::FLY_SPEED), flyRotateSpeed(MyConst::FLY_ROTATE_SPEED),
      jumpCount(MyConst::START_JUMPS_COUNT) {}

void HeroMoveScr::Awake() {
    rb = GetComponent<qx::Rigidbody2D>();
    hs = GetComponent<HeroScr>();
    animCS = GetComponent<AnimatorControllerScr>();
    if (flyImage) fms = flyImage->GetComponent<FlyModeScr>();
    // Ice and one-way surfaces cannot be clung to, nor do they stop a dash.
    grabMask = m_WhatIsGround & ~(LayerBit("Ice") | LayerBit("OnlyJump"));
    if (GroundChecker) startGroundCheckerSize = GroundChecker->size();
    if (FrontChecker) startFrontCheckerSize = FrontChecker->size();
    newSizeFC = {1, startFrontCheckerSize.y};
    newSizeGC = {1.3f, 0.2f};

    if (HeroSctickerScr* old = nowSticker.get()) gameObject()->engine()->Destroy(old->gameObject());
    nowSticker.reset();
    if (!stickerObj.empty()) {
        qx::Transform* parent = transform()->parent();
        if (qx::GameObject* s = gameObject()->engine()->Instantiate(stickerObj, parent)) {
            nowSticker = s->GetComponent<HeroSctickerScr>();
            if (nowSticker) nowSticker->Init(parent, this);
        }
    }
    contactFilter = qx::ContactFilter2D(m_WhatIsGround, false);
    oldPos = transform()->position();
}

void HeroMoveScr::Start() {
    // Heroes that collide stand on each other: counts for ground, not for clinging.
    if (GameScr::instance && GameScr::instance->isHeroIntersection) StandOnHeroes(true);
    if (GetTurn().x < 0) isRight = false;
    if (hook && hs) hook->setColor(hs->getBodyColor(), hs->getPantsColor());
}

void HeroMoveScr::StandOnHeroes(bool on) {
    if (on) m_WhatIsGround |= LayerBit("Hero");
    else m_WhatIsGround &= ~LayerBit("Hero");
}

void HeroMoveScr::OnEnable() {
    isRight = GetTurn().x >= 0;
}

void HeroMoveScr::Update() {
    if (isAnotherPlayer) return;
    const qx::Vector3 pos = transform()->position();
    dPos = pos - oldPos;
    oldPos = pos;
}

// ---------------------------------------------------------------- input

void HeroMoveScr::PressRun(float dir) {
    if (goingOn) return;
    if (dir < 0)
        arrowPress.x = 1;
    else
        arrowPress.y = 1;
    mySpeed = dir * speed;
    if (state == STATE_WALK) {
        AnimRun(true);
        // The figure turns at once, even when the press cannot move the hero now.
        if (Facing() != dir) SetTurn(dir);
        // On ice the slide keeps its speed, and a blocked hero keeps the one it has; mySpeed is
        // stored all the same for later steps.
        if (blocked || (moveMode == MOVE_ON_ICE && onGround)) return;
        setSpeed({mySpeed, myYspeed});
    }
    skipStep = true;
}

void HeroMoveScr::ReleaseRun(bool left) {
    if (goingOn) return;
    if (left)
        arrowPress.x = 0;
    else
        arrowPress.y = 0;
    // With the other arrow still held the hero runs on, and mySpeed stays as the last press set
    // it.
    if ((left ? arrowPress.y : arrowPress.x) != 0) return;
    // Cleared before the state check, so that a blocked or flying hero does not start running from
    // an old press afterwards.
    mySpeed = 0;
    if (state != STATE_WALK || blocked) return;
    AnimRun(false);
    setSpeed({0, myYspeed});
}

void HeroMoveScr::downLeft() {
    PressRun(-1);
}
void HeroMoveScr::upLeft() {
    ReleaseRun(true);
}
void HeroMoveScr::downRight() {
    PressRun(1);
}
void HeroMoveScr::upRight() {
    ReleaseRun(false);
}

void HeroMoveScr::downUp() {
    // A jump press breaks off the comet form early. The timed SetState0 is cancelled because it
    // would change the state a second time, and a jumpCount of 1 leaves one jump in the air.
    if (state == STATE_FLY_COMET) {
        CancelInvoke("SetState0");
        SetState(STATE_WALK);
        jumpCount = 1;
    }
    if (state != STATE_WALK || blocked || !rb) return;
    // Decided from what the sensors touch right now: no buffered presses, no ledge grace.
    RefreshContacts();
    // An invulnerable hero jumps as if from the ground even in mid-air, with jumpCount refilled.
    onGround = groundLayers != 0 || (hs && hs->isInvulnerability);
    const float s = gravity >= 0 ? 1.f : -1.f;
    const qx::Vector2 v = rb->velocity();
    if (onGround) {
        jumpCount = MyConst::START_JUMPS_COUNT;
        PlayPS(0);
        myYspeed = jumpPower;
        if (bms) {
            // While gravityState is 0, a platform lends 60% of its rise and none of its fall: 5 up
            // adds 3, 5 down adds 0.
            if (gravityState == 0) nowDelta.y = std::max(nowDelta.y, 0.f) * 0.6f;
            addSpeedStd(nowDelta.x, s * (jumpPower + nowDelta.y), std::fabs(nowDelta.x) / 50.f);
        } else {
            setSpeed({v.x, s * jumpPower});
        }
        onGround = false;
    } else if (frontLayers != 0) {
        // Walls are tried before the air jump, so jumping off one does not spend jumpCount. The
        // front wall wins when both sensors touch.
        WallJump(frontLayers, Facing() > 0 ? -1.f : 1.f, 1);
    } else if (backLayers != 0) {
        WallJump(backLayers, Facing() > 0 ? 1.f : -1.f, 2);
    } else {
        if (jumpCount >= 1) {
            --jumpCount;
            const float g = rb->gravityScale();
            myYspeed = g > 0 ? jumpPower : g < 0 ? -jumpPower : 0.f;
            setSpeed({v.x, myYspeed});
            onGround = false;
            Sound(0, true);
        }
        return;
    }
    CheckFastPS();
    Sound(0, true);
}

void HeroMoveScr::WallJump(uint32_t wallLayers, float away, int particle) {
    const float s = gravity >= 0 ? 1.f : -1.f;
    PlayPS(particle);
    isCrawling = false;
    float v = s * MyConst::CRAWLING_JUMP;
    // The ice value applies when the sensor touches ice and no Default collider; touching both
    // gives the ordinary wall jump.
    if ((wallLayers & LayerBit("Ice")) && !(wallLayers & LayerBit("Default"))) v = s * MyConst::CRAWLING_ISE_JUMP;
    float h = away * xx_spd;
    if (bms) {
        h += nowDelta.x;
        // With normal gravity a sinking wall takes a third of its speed from the jump, and a
        // rising one adds all of it: -6 gives -2, 6 gives 6.
        v += nowDelta.y < 0 ? nowDelta.y / 3.f : nowDelta.y;
    }
    // The brake grows with the push: at the default xx_spd and del, a still wall gives a side
    // speed of 14.5 and a brake of 14.5 / 15, about 0.97.
    addSpeedStd(h, v, std::fabs(h) / del);
    Invoke("unblock", MyConst::CRAWLING_JUMP_TIME);
}

// ---------------------------------------------------------------- sensors

uint32_t HeroMoveScr::Touching(const qx::BoxCollider2D* sensor, std::vector<qx::Collider2D*>& list) {
    list.clear();
    if (!sensor || !sensor->isActiveAndEnabled()) return 0;
    // One query on the layers as they are now; the contact lists keep the layers of creation.
    const qx::ContactFilter2D now(m_WhatIsGround | contactFilter.layerMask, false);
    sensor->OverlapCollider(now, scratch);
    uint32_t layers = 0;
    for (qx::Collider2D* c : scratch) {
        const int layer = c->gameObject()->layer;
        // Shifting a 32-bit value by a negative count, or by 32 or more, is undefined.
        if (layer < 0 || layer >= 32) continue;
        const uint32_t bit = 1u << layer;
        // The two tests can differ: after StandOnHeroes(true) another hero sets its layer bit and
        // counts as ground, but stays out of the list, and so out of the platform search, unless
        // its layer was in the mask at Awake.
        if (bit & m_WhatIsGround) layers |= bit;
        if (bit & contactFilter.layerMask) list.push_back(c);
    }
    return layers;
}

// With the front sensor at x 3, the back one at x 1 and the hero facing left, (3 - 1) * -1 is
// negative, so the back sensor is returned.
qx::BoxCollider2D* HeroMoveScr::FrontSensor() const {
    qx::BoxCollider2D* front = FrontChecker.get();
    qx::BoxCollider2D* back = BackChecker.get();
    // Sensors outside the mirrored parts keep their side: the one ahead is the front.
    if (front && back &&
        (front->transform()->position().x - back->transform()->position().x) * Facing() < 0)
        return back;
    return front;
}

qx::BoxCollider2D* HeroMoveScr::BackSensor() const {
    return FrontSensor() == FrontChecker.get() ? BackChecker.get() : FrontChecker.get();
}

void HeroMoveScr::RefreshContacts() {
    groundLayers = Touching(GroundChecker.get(), colist);
    frontLayers = Touching(FrontSensor(), colistF);
    backLayers = Touching(BackSensor(), colistB);
}

void HeroMoveScr::RestoreFrontSensors() {
    ResizeSensor(FrontChecker.get(), startFrontCheckerSize);
    ResizeSensor(BackChecker.get(), startFrontCheckerSize);
}

void HeroMoveScr::ResizeSensor(qx::BoxCollider2D* sensor, qx::Vector2 size) {
    if (sensor && !(sensor->size() == size)) sensor->SetSize(size);
}

// ---------------------------------------------------------------- the physics step

void HeroMoveScr::FixedUpdate() {
    if (!isAnotherPlayer && state != NOT_UPDATE && rb) {
        if (skipStep) {
            skipStep = false;
        } else if (state != STATE_WALK) {
            FlyStep();
        } else {
            WalkStep();
        }
    }
    // The dash countdown goes on in skipped steps, in NOT_UPDATE and on other players' figures.
    TickDashTimer();
}

void HeroMoveScr::WalkStep() {
    bms.reset();
    isCrawling = false;
    RefreshContacts();
    onGround = groundLayers != 0;
    if (onGround && !wasGround && SynchMaster::instance) SynchMaster::instance->GroundRefresh();
    const qx::Vector2 v = rb->velocity();
    myYspeed = v.y;
    // A dash takes over the whole step: the move modes, Decay and the wasGround update below do
    // not run.
    if (blocked && isDash) {
        DashStep();
        return;
    }
    myYspeed = LimitedYSpeed(v.y, minYspeed);

    if (moveMode == MOVE_ON_GROUND) {
        if (onGround)
            GroundRule();
        else
            AirRule();
        // While hanging, the body keeps its own swing speed in place of the run speed.
        if (isHang)
            setSpeed({v.x + addingSpeed.x, v.y + addingSpeed.y});
        else
            setSpeed({mySpeed + addingSpeed.x, myYspeed + addingSpeed.y});
    }
    // Tested anew and not as an else: GroundRule may have just switched to ice, and IceRule then
    // writes the slide in the same step.
    if (moveMode == MOVE_ON_ICE) IceRule();
    if (moveMode == MOVE_TO_HOOK || moveMode == SPIN_ON_CLOCK || moveMode == SPIN_ON_COUNTER_CLOCK) HookRule();
    Decay();
    wasGround = onGround;
}

// Limits the speed as it will be after gravity, then takes gravity off again. With limit -10, a
// step gravity of -0.5 and vy -12, max(-12.5, -10) is -10 and the result is -9.5; physics adds
// -0.5 and arrives at -10. Under reversed gravity s mirrors the comparison, so the same limit caps
// the upward fall.
float HeroMoveScr::LimitedYSpeed(float vy, float limit) const {
    const float s = GravitySign();
    const float g = rb ? rb->StepGravity().y : 0.f;
    return s * std::max((vy + g) * s, limit) - g;
}

void HeroMoveScr::Carry(TransformDeltaScr* platform, bool wholeDisplacement) {
    qx::Vector3 d = platform->nowDelta;
    // A physics-driven platform pushes the hero up by itself.
    if (!wholeDisplacement && platform->isRigidBody && d.y > 0) d.y = 0;
    AddPos(d);
    const float len = platform->nowDelta.magnitude();
    // Turns the displacement into a velocity for the next jump: (0.06, 0.08) has length 0.1, and
    // at platform speed 5 it becomes (3, 4). The length check avoids dividing by zero when the
    // platform rests.
    nowDelta = len < 1e-5f ? qx::Vector3{} : platform->nowDelta / len * platform->speed;
}

void HeroMoveScr::GroundRule() {
    grounded();
    for (qx::Collider2D* c : colist) {
        TransformDeltaScr* platform = c->gameObject()->GetComponent<TransformDeltaScr>();
        if (!platform) continue;
        bms = platform;
        // Cancels the fall on touchdown; a hero still rising faster than kMoveEps keeps its speed.
        if (!wasGround && rb->velocity().y <= kMoveEps) myYspeed = 0;
        Carry(platform, false);
        break;
    }
    if (!bms && mySpeed * Facing() > kMoveEps)
        for (qx::Collider2D* c : colistF)
            if (TransformDeltaScr* wall = c->gameObject()->GetComponent<TransformDeltaScr>()) {
                bms = wall; // only for the next jump
                break;
            }
    // The wider sensor keeps hold of a platform that moves away under the hero.
    if (bms)
        ResizeSensor(GroundChecker.get(), newSizeGC);
    else if (GroundChecker && GroundChecker->size() == newSizeGC)
        ResizeSensor(GroundChecker.get(), startGroundCheckerSize);
    if (groundLayers & LayerBit("Ice")) {
        moveMode = MOVE_ON_ICE;
        slideSpeed = speed * Facing();
    }
}

void HeroMoveScr::AirRule() {
    if (GroundChecker && GroundChecker->size() == newSizeGC)
        ResizeSensor(GroundChecker.get(), startGroundCheckerSize);
    // Clinging takes a grabbable wall ahead and a run speed towards it, so letting go of the key
    // ends it at the next step.
    if ((frontLayers & grabMask) && mySpeed * Facing() > kMoveEps) {
        if (canDashAfterCrawling) dashCount = MaxDash;
        jumpCount = MyConst::START_JUMPS_COUNT;
        isCrawling = true;
        myYspeed = LimitedYSpeed(myYspeed, MyConst::CRAWLING_SPEED);
        for (qx::Collider2D* c : colistF)
            if (TransformDeltaScr* wall = c->gameObject()->GetComponent<TransformDeltaScr>()) {
                bms = wall;
                // A wall beside the hero does not push it up, so the upward part is carried too.
                Carry(wall, true);
                ResizeSensor(FrontSensor(), newSizeFC);
                break;
            }
    } else {
        RestoreFrontSensors();
    }
}

void HeroMoveScr::IceRule() {
    // Ordinary ground, or a wall on either side, even an icy one, ends the slide.
    if ((groundLayers & grabMask) || frontLayers || backLayers) {
        moveMode = MOVE_ON_GROUND;
        slideSpeed = 0;
        return;
    }
    // On the ground the keys do not steer the slide. In the air mySpeed replaces it, and with no
    // key held the old slide runs on.
    if (onGround) {
        if (dashCount != MaxDash) grounded();
        if (!wasGround) slideSpeed = speed * Facing();
    } else if (mySpeed != 0) {
        slideSpeed = mySpeed;
    }
    setSpeed({slideSpeed + addingSpeed.x, myYspeed + addingSpeed.y});
}

// Unit vector from the hero to the claw; zero without a hook or when both coincide, so the
// division cannot fail.
qx::Vector2 HeroMoveScr::ToClaw() const {
    if (!hook) return {};
    const qx::Vector2 d = qx::Vector2(hook->getPos()) - qx::Vector2(transform()->position());
    const float len = d.magnitude();
    return len < 1e-5f ? qx::Vector2{} : d / len;
}

// Side speed follows how far overhead the claw is. Under normal gravity a claw straight above has
// n.y = 1 and gives the full hangSpeed, to the left when mySpeed is below zero and otherwise to
// the right; an n.y under hangStopRotate gives 0. The spins have no such stop: n.y changes sign as
// the hero passes the claw's height, which reverses vx and keeps the hero going round.
void HeroMoveScr::HookRule() {
    const qx::Vector2 n = ToClaw();
    const float g = rb->gravityScale() < 0 ? -1.f : 1.f;
    float vx;
    if (moveMode == MOVE_TO_HOOK)
        vx = g * n.y < hangStopRotate ? 0.f : g * hangSpeed * (mySpeed < 0 ? -n.y : n.y);
    else
        vx = hangSpeed * (moveMode == SPIN_ON_CLOCK ? -n.y : n.y);
    setSpeed({vx, rb->velocity().y});
}

// Shortens the vector and keeps its direction: (3, 4) with a brake of 1 goes from length 5 to 4,
// which is (2.4, 3.2). A remainder no longer than the brake becomes zero, so the push cannot turn
// round. A brake of 0 leaves it unfaded.
void HeroMoveScr::Decay() {
    if (addingSpeed.sqrMagnitude() < 1e-10f) return;
    const float len = addingSpeed.magnitude();
    addingSpeed = len <= breakingSpeed ? qx::Vector2{} : addingSpeed * ((len - breakingSpeed) / len);
}

// ---------------------------------------------------------------- queries and small operations

qx::Vector3 HeroMoveScr::GetTurn() const {
    for (const auto& t : swapByTurn)
        if (t) return t->localScale();
    return transform()->localScale();
}

void HeroMoveScr::SetTurn(qx::Vector3 scale) {
    bool any = false;
    for (const auto& t : swapByTurn)
        if (t) {
            t->SetLocalScale(scale);
            any = true;
        }
    // Without mirrored parts the body itself shows the facing.
    if (!any) transform()->SetLocalScale(scale);
    isRight = scale.x > 0;
}

void HeroMoveScr::grounded() {
    RestoreFrontSensors();
    dashCount = MaxDash;
    jumpCount = MyConst::START_JUMPS_COUNT;
}

void HeroMoveScr::setMainProp(qx::Vector2 p) {
    mySpeed = p.x;
    myYspeed = p.y;
}

std::vector<qx::Collider2D*> HeroMoveScr::GetCollider() const {
    std::vector<qx::Collider2D*> out = gameObject()->GetComponents<qx::Collider2D>();
    for (qx::Collider2D* c : {static_cast<qx::Collider2D*>(GroundChecker.get()),
                              static_cast<qx::Collider2D*>(FrontChecker.get()),
                              static_cast<qx::Collider2D*>(BackChecker.get())})
        if (c) out.push_back(c);
    return out;
}

void HeroMoveScr::AddPos(qx::Vector3 d) {
    transform()->SetPosition(transform()->position() + d);
}

void HeroMoveScr::setSpeed(qx::Vector2 v) {
    if (rb) rb->SetVelocity(v);
}

// Only x is replaced; a y part already in addingSpeed stays, and Decay applies the new brake to
// the whole vector.
void HeroMoveScr::setAddXSpeed(float x, float brake) {
    addingSpeed.x = x;
    breakingSpeed = brake;
}

void HeroMoveScr::setMoveMode(int mode) {
    moveMode = mode;
    if (mode == MOVE_ON_ICE) slideSpeed = speed * Facing();
    if (mode == MOVE_ON_GROUND) slideSpeed = 0;
}

bool HeroMoveScr::SetJump(int n) {
    jumpCount = n;
    return true;
}
