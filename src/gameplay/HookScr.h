#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/physics/Physics2D.h"

namespace qx {
class CircleCollider2D;
class Collider2D;
class DistanceJoint2D;
class NetValue;
class ParticleSystem;
class SpriteRenderer;
} // namespace qx

class HeroMoveScr;
class PlayerGOscr;
class VelcroScr;

// The hero's grappling hook: a claw shot diagonally up and forward that holds on the first ground
// it touches, reels the hero in, or lets it swing on a rope while a run button is held; on a rotor
// it spins the hero around the centre.
class HookScr : public qx::Component {
public:
    qx::Ref<PlayerGOscr> player;
    int state = 0;
    qx::Vector3 targetPlace;
    float maxLenght;
    float speed;
    float pullSpeed;
    float sqML = 0;
    qx::Ref<qx::GameObject> claw;
    qx::Ref<qx::GameObject> robe;
    qx::Ref<qx::Transform> clawTr;
    qx::Ref<qx::CircleCollider2D> clawCd;
    qx::Ref<qx::DistanceJoint2D> dj2d;
    uint32_t m_WhatIsGround = 0;
    float dist = 0;
    bool isLaunched = false;
    bool flagSend = false;
    qx::Ref<qx::ParticleSystem> ps; // played at the first hold
    qx::Ref<qx::SpriteRenderer> robeSr;
    qx::Ref<qx::SpriteRenderer> hookSr;
    std::string velcro; // template of the anchor
    qx::Ref<VelcroScr> nowVelcro;
    qx::Vector3 onvec;
    float MIN_DIST = 0.5f;
    float minDistanse = 0.5f;

    HookScr();

    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

    void Init();
    void launch();
    void hideHook();
    void breakHook();
    void stuck(qx::Collider2D* col);
    void pull();
    qx::Vector3 getPos() const;
    void setColor(qx::Color ropeColour, qx::Color clawColour);
    void DisableColliders();
    void RecreateVelcro();
    void addLength(float value);
    void stopPull() {}
    // The hero's movement component, through the player object or the hook's own tree.
    HeroMoveScr* Mover() const;

    // The owner's part of the player's stream: the claw while the hook is out, else nothing.
    qx::NetValue WriteStream() const;
    // A copy's: the hook shows at the streamed claw while the owner's is out.
    void ReadStream(const qx::NetValue& data);

private:
    qx::ContactFilter2D filter;
    std::vector<qx::Collider2D*> cols;
    qx::Ref<HeroMoveScr> hms;
    bool initialised = false;
    qx::Vector3 HeroPos() const;
    void SetJoint(bool on);
    // Straight toward target by speed × step; true when it got there.
    bool FlyClaw(qx::Vector3 target);
    void Sound(int n) const;
};
