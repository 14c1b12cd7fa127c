/*
 * Drives a shard through flight, blinking and sticking. Set launches the body, and the first
 * collision reaches Boom, which starts the blink and schedules StartAnim by name after `time`
 * seconds. StartAnim then freezes the body and plays the sticking clip. End switches the object
 * off, and OnObjectSpawn clears what a previous flight left behind.
 */
#include "world/BulletLaser.h"

#include "foundation/MyCoroutine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(BulletLaser) {
    r.field("anim", &BulletLaser::anim)
        .field("animGo", &BulletLaser::animGo)
        .field("sr", &BulletLaser::sr)
        .method("StartAnim", &BulletLaser::StartAnim)
        .method("End", &BulletLaser::End);
}

void BulletLaser::Awake() {
    tr = transform();
    if (!sr) sr = GetComponent<qx::SpriteRenderer>();
    if (sr) startColor = sr->color;
    if (!anim) anim = GetComponent<qx::Animator>();
    rb = GetComponent<qx::Rigidbody2D>();
    // OnObjectSpawn does not redraw this, so a shard keeps the same blink time through its later
    // flights.
    time = static_cast<float>(qx::Random::Range(1, 4));
}

void BulletLaser::OnObjectSpawn() {
    // A shard handed out again while still blinking from its last flight must not stick mid-air.
    CancelInvoke();
    StopAllCoroutines();
    active = false;
    if (sr) sr->color = startColor;
    if (animGo) animGo->SetActive(false);
    if (anim) anim->Play("stay");
}

void BulletLaser::Set(qx::Vector2 speed) {
    spd = speed;
    if (!rb) return;
    // StartAnim leaves the body Static, so a reused shard has to become Dynamic again before it is
    // given a velocity.
    rb->SetBodyType(qx::RigidbodyType2D::Dynamic);
    rb->SetVelocity(speed);
    rb->SetAngularVelocity(static_cast<float>(qx::Random::Range(90, 300)));
}

void BulletLaser::Boom() {
    // Further collisions while blinking must not restart the countdown or stack a second blink.
    if (active) return;
    active = true;
    if (sr) StartCoroutine(MyCoroutine::BlinkColor(sr, qx::Color{1, 1, 1, 1}, sr->color, 0.2f, time, false));
    Invoke("StartAnim", time);
}

void BulletLaser::StartAnim() {
    if (rb) rb->SetBodyType(qx::RigidbodyType2D::Static);
    if (anim) anim->Play("bulletStick");
}

void BulletLaser::End() {
    if (anim) anim->Play("stay");
    StopAllCoroutines();
    gameObject()->SetActive(false);
}
