#pragma once
#include "platform/Component.h"
#include "world/IBullet.h"

// The plain bullet: flies as launched and, unless it goes through things, ends in the first
// solid collider that is not a player's; other areas do not stop it.
class BulletScr : public qx::Component, public IBullet {
public:
    bool penetrate = true;

    void Set(qx::Vector2 speed) override;
    void Boom() override;
    void OnObjectSpawn() override {}
    void End() {}
    void OnTriggerEnter2D(qx::Collider2D* other) override;
};
