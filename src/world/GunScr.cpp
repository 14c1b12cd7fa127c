/*
 * Fires pooled bullets on a repeating timer, at a target, in a random direction or along the gun's
 * own rotation. Fire takes one shot and schedules the next, so a single pending call keeps the gun
 * going, and the code that starts it takes care not to create a second. Shoot alone gives one shot
 * without touching the timer. Check and Refresh record whether the gun was active and restart it
 * from that.
 */
#include "world/GunScr.h"

#include <algorithm>
#include <cmath>

#include "foundation/MyPool.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "world/IBullet.h"

QX_COMPONENT(GunScr) {
    r.field("OnAwake", &GunScr::OnAwake)
        .field("target", &GunScr::target)
        .field("fireRate", &GunScr::fireRate)
        .field("speed", &GunScr::speed)
        .field("gunMode", &GunScr::gunMode)
        .field("RandomX", &GunScr::RandomX)
        .field("RandomY", &GunScr::RandomY)
        .method("Fire", &GunScr::Fire);
}

namespace {
// A gun set to fire with no pause would fire again within the same frame for ever.
constexpr float kMinFireRate = 0.02f;
} // namespace

void GunScr::Init() {
    tr = transform();
    pool = GetComponent<MyPool>();
    colD = GetComponent<qx::Collider2D>();
    isInit = true;
}

void GunScr::OnEnable() {
    // A shot may still be pending when the gun is enabled again; another chain would double the
    // rate.
    if (OnAwake && !IsInvoking()) FireLater();
}

void GunScr::FireLater() {
    // A rate of 0 becomes 0.02.
    Invoke("Fire", std::max(fireRate, kMinFireRate));
}

qx::Vector2 GunScr::Aim() {
    qx::Vector2 v;
    if (gunMode == 1) {
        v = {qx::Random::Range(RandomX.x, RandomX.y), qx::Random::Range(RandomY.x, RandomY.y)};
    } else {
        if (!target) {
            PlayerGOscr* local = PlayerGOscr::instance.get();
            // The hero found here is stored as the target, so later shots skip the search.
            if (local && local->hms) target = local->hms->transform();
        }
        if (!target) {
            const float a = transform()->rotationZ() * qx::Mathf::Deg2Rad;
            // The unrotated gun fires up: 0 degrees gives (0, speed), 90 degrees gives (-speed,
            // 0). This is already at full speed, so it bypasses the scaling below.
            return {-std::sin(a) * speed, std::cos(a) * speed};
        }
        const qx::Vector3 d = target->position() - transform()->position();
        v = {d.x, d.y};
    }
    const float length = v.magnitude();
    // Scales to the set speed whatever the distance: an offset of (3, 4) at speed 10 gives (6, 8).
    // A target on the very spot gives zero velocity.
    return length > 1e-5f ? v * (speed / length) : qx::Vector2{};
}

void GunScr::Fire() {
    Shoot();
    FireLater();
}

void GunScr::SetFiresByItself(bool on) {
    // Setting the same value again leaves the pending shot and its timing alone.
    if (on == OnAwake) return;
    OnAwake = on;
    CancelInvoke("Fire");
    // An inactive gun is not started here; OnEnable does that when it comes back.
    if (on && gameObject()->activeInHierarchy()) FireLater();
}

void GunScr::Shoot() {
    // The first shot may come before any Refresh, so the components are looked up on demand.
    if (!isInit) Init();
    spd = Aim();
    if (pool) {
        qx::GameObject* shot = pool->SpawnFromPool(transform()->position(), 0);
        bullet = shot;
        if (shot) {
            auto* shotCollider = shot->GetComponent<qx::Collider2D>();
            // The bullet appears at the gun's own position, so the pair must ignore each other
            // before it flies off.
            if (colD && shotCollider) qx::Physics2D::IgnoreCollision(colD.get(), shotCollider);
            if (auto* b = shot->GetComponent<IBullet>()) b->Set(spd);
        }
    }
}

void GunScr::Check() {
    startEnable = gameObject()->activeInHierarchy();
}

void GunScr::Refresh() {
    Init();
    if (pool) pool->DisabelAll();
    // The old timer goes before a new one starts, so the first shot after a refresh comes a full
    // interval later.
    CancelInvoke();
    if (OnAwake && startEnable) FireLater();
}
