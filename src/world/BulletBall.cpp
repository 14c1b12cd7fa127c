/*
 * Counts a ball's collisions, blends its colour toward boomColor as the count rises and explodes
 * it at the limit. Awake stores the sprite's own colour, and OnEnable restores it with a zero
 * count, so a ball enabled again starts afresh.
 */
#include "world/BulletBall.h"

#include <algorithm>

#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/physics/Rigidbody2D.h"

QX_COMPONENT(BulletBall) {
    r.field("maxJump", &BulletBall::maxJump)
        .field("counter", &BulletBall::counter)
        .field("sr", &BulletBall::sr)
        .field("startColor", &BulletBall::startColor)
        .field("boomColor", &BulletBall::boomColor)
        .field("ps", &BulletBall::ps)
        .field("randomRotation", &BulletBall::randomRotation)
        .method("End", &BulletBall::End);
}

void BulletBall::Awake() {
    if (!sr) sr = GetComponent<qx::SpriteRenderer>();
    // With a sprite present, its colour replaces any startColor set beforehand.
    if (sr) startColor = sr->color;
}

void BulletBall::OnEnable() {
    counter = 0;
    if (sr) sr->color = startColor;
}

void BulletBall::Set(qx::Vector2 speed) {
    auto* rb = GetComponent<qx::Rigidbody2D>();
    if (!rb) return;
    rb->SetVelocity(speed);
    // The spin is drawn from both signs, so balls may turn either way.
    if (randomRotation != 0) rb->SetAngularVelocity(qx::Random::Range(-randomRotation, randomRotation));
}

void BulletBall::OnCollisionEnter2D(const qx::Collision2D&) {
    ++counter;
    // A ball set to blow up at once (maxJump 0 or less) takes the blast colour on its first bounce.
    const float t = maxJump > 0 ? std::clamp(static_cast<float>(counter) / static_cast<float>(maxJump), 0.f, 1.f) : 1.f;
    // With maxJump 5, the second bounce gives 0.4 of the way and the fifth the full blast colour.
    // Blending starts from startColor each time, so the steps do not pile up.
    if (sr) sr->color = startColor + (boomColor - startColor) * t;
    if (ps) ps->Play();
    // The count was raised above, so a limit of 5 explodes the ball on its fifth collision.
    if (counter >= maxJump) Boom();
}

void BulletBall::Boom() {
    IBullet::Explode(this);
}
