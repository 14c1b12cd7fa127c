#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "world/IBullet.h"

namespace qx {
class Animator;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
} // namespace qx

// A laser shard: the first thing it hits starts it blinking; after `time` it sticks where it is
// and its animation takes it away.
class BulletLaser : public qx::Component, public IBullet {
public:
    qx::Ref<qx::Animator> anim;
    qx::Ref<qx::GameObject> animGo; // the sticking effect
    qx::Color startColor;
    qx::Ref<qx::SpriteRenderer> sr;
    qx::Ref<qx::Transform> tr;
    float time = 5; // blinking seconds, drawn at creation
    bool active = false;
    qx::Ref<qx::Rigidbody2D> rb;
    qx::Vector2 spd;

    void Awake() override;
    void OnCollisionEnter2D(const qx::Collision2D&) override { Boom(); }

    void Set(qx::Vector2 speed) override;
    void Boom() override;
    void OnObjectSpawn() override;
    void StartAnim();
    void End();
};
