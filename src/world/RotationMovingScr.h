#pragma once
#include "foundation/IRefresh.h"
#include "platform/Component.h"
#include "platform/Math.h"

// A rotator of scene templates that works per physics step: a continuous turn of `speed` degrees per
// step (positive is counter-clockwise), or in mode 1 a tick of `addAngle` every `speed` seconds. It
// can brake to a stop and swing about its start angle. It restarts with the level.
class RotationMovingScr : public qx::Component, public IRefresh {
public:
    float speed = 0.1f;
    bool onAwake = true;
    int mode = 0;
    float startSpd = 0;
    qx::Vector3 vec;      // the current world rotation angles, degrees
    qx::Vector3 startVec; // the world rotation angles at creation
    int state = 0;        // 1 while a stagger swing runs
    int stagger_count = 0;
    float addAngle = 0;
    float tormoz_speed = 0;
    float stagger_delta = 0;
    float timer = 0;
    bool isActive = false; // kept for content; the step does not read it

    void Awake() override { Init(); }
    void FixedUpdate() override;

    void Init();
    void stagger(float new_speed, float delta, int times);
    void slowDisable(float minus_spd) { tormoz_speed = minus_spd; }
    void SetSSpeed(float spd_f) { speed = startSpd = spd_f; }

    void Check() override {}
    void Refresh() override;

private:
    bool initialised = false;
};
