#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "world/IBullet.h"

namespace qx {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Transform;
} // namespace qx

// A ricochet: the first thing it hits sends it off at its launch speed, away from the side it hit
// and at a random slant; the next thing it hits blows it up.
class BulletRandomRec : public qx::Component, public IBullet {
public:
    int counter = 0;
    qx::Ref<qx::GameObject> sprite; // the object with its renderer
    qx::Color startColor;
    qx::Color boomColor;
    qx::Ref<qx::ParticleSystem> ps;
    float sspd = 0;  // launch speed
    qx::Vector2 spd; // velocity after the bounce

    void Awake() override;
    void OnEnable() override { counter = 0; }
    void OnCollisionEnter2D(const qx::Collision2D& collision) override;

    void Set(qx::Vector2 speed) override;
    void Boom() override;
    void OnObjectSpawn() override;
    void End() {}

    // The bounce off a contact at `contact`: away along the axis the bullet is farther out on.
    qx::Vector2 BounceFrom(qx::Vector2 contact) const;

private:
    qx::Ref<qx::SpriteRenderer> sr;
    qx::Ref<qx::Transform> tr;
};
