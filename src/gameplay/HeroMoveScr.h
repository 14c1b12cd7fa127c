#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/physics/Physics2D.h"

namespace qx {
class BoxCollider2D;
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
} // namespace qx

class AnimatorControllerScr;
class FlyModeScr;
class HeroScr;
class HookScr;
class HeroSctickerScr;
class TransformDeltaScr;

// The hero's movement: three buttons and three box sensors become a velocity once per physics step.
// Running, jumping, riding platforms, clinging to and jumping off walls, ice, the dash, the flying
// form, the hero's side of the hook and the operations other objects call on the hero.
class HeroMoveScr : public qx::Component {
public:
    static constexpr int STATE_WALK = 0;
    static constexpr int STATE_FLY_COMET = 1;
    static constexpr int NOT_UPDATE = 2;

    static constexpr int MOVE_ON_GROUND = 0;
    static constexpr int MOVE_ON_ICE = 1;
    static constexpr int MOVE_TO_HOOK = 2;
    static constexpr int SPIN_ON_CLOCK = 4;
    static constexpr int SPIN_ON_COUNTER_CLOCK = 5;

    // ---- tuning
    float speed;
    float jumpPower;
    float minYspeed;
    float hangSpeed;
    float hangStopRotate;
    float flySpeed;
    float flyRotateSpeed;
    float xx_spd = 14.5f;
    float del = 15.f;
    int gravityState = 0;
    bool canDashAfterCrawling = true;

    // ---- input and motion
    qx::Vector2 arrowPress;
    float mySpeed = 0;
    // The vertical speed this step writes; the physics adds its gravity after it, so a limited fall
    // is written one step of gravity short of the limit.
    float myYspeed = 0;
    qx::Vector2 addingSpeed;
    float breakingSpeed = 0;
    float slideSpeed = 0;
    int moveMode = MOVE_ON_GROUND;
    int state = STATE_WALK;
    bool onGround = false;
    bool wasGround = false;
    bool isCrawling = false;
    bool isHang = false;
    bool isRight = true;
    bool blocked = false;
    // Running on by itself (blockAndGo): the run keys and the dash change nothing until a respawn.
    bool goingOn = false;
    bool isDash = false;
    bool isDashFromWall = false;
    bool isAnotherPlayer = false;
    int jumpCount;
    int dashCount = 1;
    int MaxDash = 1;
    float gravity = 1;
    float angle = 0;
    float dashSpd = 0;
    qx::Vector2 dashVel;
    qx::Ref<TransformDeltaScr> bms;
    qx::Vector3 nowDelta;
    qx::Vector3 dPos;
    qx::Vector3 oldPos;

    // ---- sensors, layers and parts (template content)
    qx::Ref<qx::BoxCollider2D> GroundChecker;
    qx::Ref<qx::BoxCollider2D> FrontChecker;
    qx::Ref<qx::BoxCollider2D> BackChecker;
    qx::Vector2 startGroundCheckerSize;
    qx::Vector2 startFrontCheckerSize;
    qx::Vector2 newSizeGC{1.3f, 0.2f};
    qx::Vector2 newSizeFC;
    uint32_t m_WhatIsGround = 0;
    uint32_t grabMask = 0;
    std::vector<qx::Ref<qx::Transform>> swapByTurn;
    qx::Ref<HeroScr> hs;
    qx::Ref<AnimatorControllerScr> animCS;
    qx::Ref<HookScr> hook;
    qx::Ref<FlyModeScr> fms; // the flying form's display: its timer and its shield
    qx::Ref<qx::GameObject> heroImage;
    qx::Ref<qx::GameObject> flyImage;
    // 0 jump and dash dust, 1 jump off a wall in front, 2 jump off a wall behind and dash, 3 fast trail
    std::vector<qx::Ref<qx::ParticleSystem>> particlesWhite;
    std::string stickerObj; // template of the sticker; none when empty
    qx::Ref<HeroSctickerScr> nowSticker;

    HeroMoveScr();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    // Heroes that collide stand on each other: other heroes count as ground, not for clinging.
    void StandOnHeroes(bool on);
    void Update() override;
    void FixedUpdate() override;

    // ---- input
    void downLeft();
    void upLeft();
    void downRight();
    void upRight();
    void downUp();

    // ---- queries and small operations
    qx::Vector3 GetTurn() const;
    void SetTurn(qx::Vector3 scale);
    void SetTurn(float t) { SetTurn(qx::Vector3{t, 1, 1}); }
    void grounded();
    bool GetOnGround() const { return onGround; }
    TransformDeltaScr* GetBMS() const { return bms.get(); }
    qx::Vector3 GetDeltaPos() const { return dPos; }
    qx::Vector2 getMainProp() const { return {mySpeed, myYspeed}; }
    void setMainProp(qx::Vector2 p);
    std::vector<qx::Collider2D*> GetCollider() const;
    void AddPos(qx::Vector3 d);
    void setSpeed(qx::Vector2 v);
    void setMinYSpeed(float v) { minYspeed = v; }
    void setAddXSpeed(float x, float brake);
    void setMoveMode(int mode);
    bool SetJump(int n);

    // ---- dash, flying form and operations (HeroMoveScrOps.cpp)
    void dDash();
    void launchHook();
    void hideHook();
    void SetState(int n);
    void SetState0() { SetState(STATE_WALK); }
    void unblock();
    void unblock2();
    void die();
    void refreshSpeed();
    void refreshProperties();
    void SetBlock(bool b);
    void blockAndGo(bool right);
    void addSpeedStd(float x, float y, float brake);
    void addSpeedStd(qx::Vector2 v, float brake) { addSpeedStd(v.x, v.y, brake); }
    void SetGravityScale(float value);
    void DisableGravity();
    void RestoreGravity();
    bool SetMaxDash();
    bool SetMaxJump();
    void SetSignal(int signal);
    void SetAnotherPlayer(bool value);
    void HardMoveToByTime(qx::Vector3 position, float time, std::function<void()> action);
    void MoveTo(qx::Vector3 position, float speed_f, std::function<void()> action);
    void DashEffect();
    void AnimRun(bool b);
    void PlayPS(int i);
    void CheckFastPS();
    void PlayFastSpeedPS() { PlayPS(3); }
    bool IsSamePlatform(bool ground);
    qx::GameObject* GetActiveObj(const std::vector<qx::Collider2D*>& colliders, qx::Vector2 point) const;

    qx::Rigidbody2D* body() const { return rb.get(); }
    // Seconds left of the dash on foot; below zero when none runs.
    float DashTimeLeft() const { return dashTimer; }

private:
    qx::Ref<qx::Rigidbody2D> rb;
    qx::ContactFilter2D contactFilter;
    // Refilled in place every walk step.
    std::vector<qx::Collider2D*> colist, colistF, colistB, scratch;
    // Layer bits each sensor touches (m_WhatIsGround as it is now, triggers left out).
    uint32_t groundLayers = 0, frontLayers = 0, backLayers = 0;
    bool skipStep = false;
    float dashTimer = -1; // the dash on foot's fixed-step countdown; off below zero
    std::vector<qx::Collider2D*> breakScratch;

    float Facing() const { return GetTurn().x >= 0 ? 1.f : -1.f; }
    float GravitySign() const { return gravity < 0 ? -1.f : 1.f; }
    // vy limited to `limit` in the direction of gravity, as the coming physics step will leave it.
    float LimitedYSpeed(float vy, float limit) const;
    uint32_t Touching(const qx::BoxCollider2D* sensor, std::vector<qx::Collider2D*>& list);
    void RefreshContacts();
    qx::BoxCollider2D* FrontSensor() const;
    qx::BoxCollider2D* BackSensor() const;
    void RestoreFrontSensors();
    void PressRun(float dir);
    void ReleaseRun(bool left);
    void WalkStep();
    void GroundRule();
    void AirRule();
    void IceRule();
    void HookRule();
    void Decay();
    void Carry(TransformDeltaScr* platform, bool wholeDisplacement);
    void ResizeSensor(qx::BoxCollider2D* sensor, qx::Vector2 size);
    void WallJump(uint32_t wallLayers, float away, int particle);
    // Shows form n on this figure and on the other players' copies.
    void Form(int n, bool flag = false);
    void Sound(int n, bool onlyInCamera) const;
    void StopSound(int n) const;
    void DashStep();
    void FlyStep();
    bool BreakAhead();
    void TickDashTimer();
    void RememberGravity();
    void FaceMotion();
    qx::Vector2 ToClaw() const;
};
