#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/physics/Physics2D.h"
#include "world/bots/IPowerButton.h"

namespace qx {
class AudioSource;
class CircleCollider2D;
class Collider2D;
class DistanceJoint2D;
class ParticleSystem;
class Routine;
class SpriteRenderer;
} // namespace qx

class BotMove;
class VelcroScr;

// The bot's grappling hook: a claw shot 45 degrees up and forward that breaks destroyable tiles,
// sticks to ground, grabs rotors, and reels the bot in or lets it swing while it runs.
class HookForBot : public qx::Component, public IPowerButton {
public:
    static constexpr int PARKED = -1;
    static constexpr int IDLE = 0;
    static constexpr int FLYING = 1;
    static constexpr int HOLDING = 2;
    static constexpr int RETURNING = 3;
    static constexpr int ON_CLOCK = 4;
    static constexpr int ON_COUNTER_CLOCK = 5;

    int state = IDLE;
    qx::Vector3 targetPlace;
    float maxLenght;
    float speed;
    float pullSpeed;
    qx::Ref<qx::GameObject> claw;
    float sqML = 10;
    float sensorSquare = 0.5f;
    qx::Ref<qx::CircleCollider2D> clawCd;
    qx::Ref<qx::CircleCollider2D> sensorCd;
    uint32_t m_WhatIsGround = 0;
    qx::Ref<qx::Transform> clawTr;
    qx::Ref<qx::Transform> sensorTr;
    qx::ContactFilter2D cf2d;
    std::vector<qx::Collider2D*> cols;
    qx::Ref<qx::DistanceJoint2D> dj2d;
    qx::Ref<qx::ParticleSystem> ps;
    float dist = 0;
    qx::Ref<qx::SpriteRenderer> robeSr, hookSr;
    bool flagSend = false;
    qx::Vector3 onvec;
    std::string velcro; // template of the anchor
    qx::Ref<VelcroScr> nowVelcro;
    bool isLaunched = false;
    qx::Ref<qx::Transform> trUser;
    qx::Ref<qx::GameObject> robotGO;
    qx::Ref<BotMove> user;
    qx::Ref<qx::AudioSource> launchSound, breakSound, takeSound;

    HookForBot();

    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- IPowerButton
    void PowerStart() override { launch(); }
    void PowerStop() override { hideHook(); }
    qx::Vector3 GetPos() override;

    void Init();
    void launch();
    void hideHook();
    void breakHook();
    void pull();
    void stuck(qx::Collider2D* col_f);
    void RecreateVelcro();
    void addLength(float lng_f);
    void setColor(qx::Color robeClr, qx::Color hookClr);
    void DisableColliders();
    bool sensorInSquare();
    void stopPull() {}
    qx::Routine FlyTo();

private:
    void EnsureInit();
    void Play(qx::AudioSource* sound) const;
    bool BotInView() const;
    qx::Vector3 BotPos() const;
    void SetJoint(bool on, bool setDistance);
    // Step 3 or 4 of pull: reel in or hang on the rope.
    void ReelOrHang(bool setDistance);
};
