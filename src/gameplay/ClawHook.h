#pragma once
#include <cstdint>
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
class ParticleSystem;
class SpriteRenderer;
} // namespace qx

class VelcroScr;

// What the hero's hook and the bots' are made of alike: a claw flown diagonally out and back that
// holds on the first ground it touches or spins on a rotor, and a rope (a distance joint) on which
// its owner can swing. The owner's side (who is reeled in, sounds, the network marker) is the
// subclass's.
class ClawHook : public qx::Component {
public:
    static constexpr int PARKED = -1; // a copy's claw: no contacts, it glides to where it is told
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
    float sqML = 0; // reach along each axis
    qx::Ref<qx::GameObject> claw;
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
    qx::Vector3 onvec;  // where a parked claw glides to

    ClawHook();

    virtual void hideHook() = 0;
    virtual void breakHook() = 0;
    virtual void stuck(qx::Collider2D* col) = 0;

    qx::Vector3 ClawPos() const;
    void setColor(qx::Color ropeColour, qx::Color clawColour);
    void addLength(float value);
    void RecreateVelcro();
    void stopPull() {}

    // The reach along each axis of a rope of this length, to one decimal (halves to even: 7.4 for 10.5).
    static float ClawReach(float maxLength);

protected:
    qx::ContactFilter2D filter;
    std::vector<qx::Collider2D*> cols;

    // Where the owner stands: the claw flies back to it.
    virtual qx::Vector3 OwnerPos() const = 0;
    // A contact the claw passes through (the owner's own body).
    virtual bool IsOwner(const qx::Collider2D* /*c*/) const { return false; }

    // The claw's parts, the ground filter, the anchor and the reach.
    void FindParts();
    // Sends the claw from the owner toward up-and-forward.
    void Launch(float facing, float up);
    // One physics step of the claw: glide while parked, else feel for ground (hold, spin on a rotor,
    // break through destroyables) and fly out or back.
    void StepClaw();
    // Straight toward target by speed × step; true when it got there.
    bool FlyClaw(qx::Vector3 target);
    // No contacts from now on: the claw belongs to a copy.
    void Park();
};
