#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "world/bosses/IBossPart.h"

class BossScr;
class MyColorScr;

// A zone of a boss that the hero runs into: the boss takes a hit and the hero bounces off with its
// dashes back. A zone that has counted stays out until a scene event turns it on again.
class HitBossTriggerScr : public qx::Component, public IBossPart {
public:
    static constexpr float BOUNCE_BRAKE = 0.5f;

    float power = 20; // the hero's bounce speed
    bool isActive = true;
    qx::Ref<MyColorScr> mcs;
    qx::Ref<BossScr> bs;

    void Awake() override;
    void OnCollisionEnter2D(const qx::Collision2D& collision) override;

    void setActive(bool active_f);

    void TakeHit(int) override { setActive(false); }
    void Boom(int) override {}
    void RefreshPart() override {}
    // Always 0: a zone's hit is never ignored by the boss.
    int GetState() override { return 0; }
};
