#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "world/IBullet.h"

namespace qx {
class ParticleSystem;
class SpriteRenderer;
} // namespace qx

// A bouncing ball: each bounce shifts its colour toward the blast colour, and the bounce that
// reaches `maxJump` blows it up.
class BulletBall : public qx::Component, public IBullet {
public:
    int maxJump = 5;
    int counter = 0;
    qx::Ref<qx::SpriteRenderer> sr;
    qx::Color startColor;
    qx::Color boomColor;
    qx::Ref<qx::ParticleSystem> ps;
    float randomRotation = 0;

    void Awake() override;
    void OnEnable() override;
    void OnCollisionEnter2D(const qx::Collision2D& collision) override;

    void Set(qx::Vector2 speed) override;
    void Boom() override;
    void OnObjectSpawn() override {}
    void End() {}
};
