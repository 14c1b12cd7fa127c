#pragma once
#include "foundation/IRefresh.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class MyPool;
namespace qx {
class Collider2D;
class GameObject;
class Transform;
} // namespace qx

// A gun shooting bullets from the pool on its own object every `fireRate` seconds: at its target
// (the local hero when none is set), along its own up when there is nothing to aim at, or in a
// random direction (`gunMode` 1).
class GunScr : public qx::Component, public IRefresh {
public:
    bool OnAwake = false;
    qx::Ref<qx::Transform> target;
    float fireRate = 1;
    float speed = 1;
    int gunMode = 0;
    qx::Ref<qx::GameObject> bullet; // the last bullet fired
    qx::Vector2 spd;                // the velocity of the last shot
    qx::Ref<qx::Transform> tr;
    qx::Ref<MyPool> pool;
    qx::Ref<qx::Collider2D> colD;
    bool isInit = false;
    bool startEnable = false;
    qx::Vector2 RandomX{-1, 1};
    qx::Vector2 RandomY{-1, 1};

    void Awake() override { Init(); }
    void OnEnable() override;

    void Init();
    // One shot, then the next after fireRate.
    void Fire();
    // One shot now; the gun's own beat, if any, goes on as it was.
    void Shoot();
    // Firing by itself switched on (the next shot after fireRate, while the gun is active) or off.
    void SetFiresByItself(bool on);
    // The velocity of the next shot; picks the local hero as the target when none is set.
    qx::Vector2 Aim();

    void Check() override;
    void Refresh() override;

private:
    void FireLater();
};
