/*
 * Bounces a bullet off the first thing it hits and explodes it on the next collision. Set stores
 * the launch speed in `sspd`; OnCollisionEnter2D picks a contact point and hands it to BounceFrom,
 * which returns a direction scaled to that speed. `counter` tells the first hit from later ones
 * and starts from zero again when the component is enabled.
 */
#include "world/BulletRandomRec.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(BulletRandomRec) {
    r.field("counter", &BulletRandomRec::counter)
        .field("sprite", &BulletRandomRec::sprite)
        .field("startColor", &BulletRandomRec::startColor)
        .field("boomColor", &BulletRandomRec::boomColor)
        .field("ps", &BulletRandomRec::ps)
        .method("End", &BulletRandomRec::End);
}

namespace {
float Sign(float v) {
    // Zero counts as negative, so the result is never 0 and the bounce has a full unit along its
    // main axis.
    return v > 0 ? 1.f : -1.f;
}
} // namespace

void BulletRandomRec::Awake() {
    tr = transform();
    sr = sprite ? sprite->GetComponent<qx::SpriteRenderer>() : GetComponent<qx::SpriteRenderer>();
    if (sr) startColor = sr->color;
}

void BulletRandomRec::OnObjectSpawn() {
    if (sr) sr->color = startColor;
}

void BulletRandomRec::Set(qx::Vector2 speed) {
    if (auto* rb = GetComponent<qx::Rigidbody2D>()) rb->SetVelocity(speed);
    sspd = speed.magnitude();
}

qx::Vector2 BulletRandomRec::BounceFrom(qx::Vector2 contact) const {
    const qx::Vector3 at = transform()->position();
    const qx::Vector2 d{at.x - contact.x, at.y - contact.y};
    // With d = (0.2, -0.5) the y offset is larger, so the direction is (random, -1) before
    // normalizing; a tie goes to the x axis.
    const qx::Vector2 dir = std::fabs(d.x) < std::fabs(d.y) ? qx::Vector2{qx::Random::Range(-1.f, 1.f), Sign(d.y)}
                                                            : qx::Vector2{Sign(d.x), qx::Random::Range(-1.f, 1.f)};
    return dir.normalized() * sspd;
}

void BulletRandomRec::OnCollisionEnter2D(const qx::Collision2D& collision) {
    if (ps) ps->Play();
    // The comparison sees the value before the increment: 0 lets the bounce run, 1 or more
    // explodes the bullet.
    if (counter++ > 0) {
        Boom();
        return;
    }
    if (sr) sr->color = qx::Color{71.f / 255.f, 1.f, 1.f, sr->color.a};
    // A contact reported without points bounces off the centre of what was hit.
    qx::Vector2 contact;
    if (collision.contactCount() > 0) {
        contact = collision.GetContact(0).point;
    } else if (collision.transform) {
        const qx::Vector3 p = collision.transform->position();
        contact = {p.x, p.y};
    } else {
        const qx::Vector3 p = transform()->position();
        // A made-up contact one unit below the bullet gives d = (0, 1), so the bullet goes upward.
        contact = {p.x, p.y - 1};
    }
    spd = BounceFrom(contact);
    if (auto* rb = GetComponent<qx::Rigidbody2D>()) rb->SetVelocity(spd);
}

void BulletRandomRec::Boom() {
    IBullet::Explode(this);
}
