/*
 * Turns its object from angles kept in vec rather than read back from the transform, so while it
 * turns, rotation set elsewhere is overwritten. Init records the start angles and speed that
 * Refresh restores and that a stagger swings around.
 */
#include "world/RotationMovingScr.h"

#include <cmath>

#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"

QX_COMPONENT(RotationMovingScr) {
    r.field("speed", &RotationMovingScr::speed)
        .field("onAwake", &RotationMovingScr::onAwake)
        .field("mode", &RotationMovingScr::mode)
        .field("addAngle", &RotationMovingScr::addAngle)
        .method("stagger", &RotationMovingScr::stagger)
        .method("slowDisable", &RotationMovingScr::slowDisable)
        .method("SetSSpeed", &RotationMovingScr::SetSSpeed)
        .method("Refresh", &RotationMovingScr::Refresh);
}

void RotationMovingScr::Init() {
    initialised = true;
    if (onAwake) isActive = true;
    vec = startVec = transform()->eulerAngles();
    startSpd = speed;
}

void RotationMovingScr::FixedUpdate() {
    if (mode == 1) {
        timer += qx::Time::fixedDeltaTime;
        if (timer > speed) {
            // Keeping the remainder holds the average rate: with speed 0.5, a timer of 0.51
            // carries 0.01 onward.
            timer -= speed;
            vec.z += addAngle;
            transform()->SetEulerAngles(vec);
        }
        return;
    }
    if (speed == 0) return;
    if (tormoz_speed != 0) {
        // Speed 2 with a brake of 0.5 goes 1.5, 1, 0.5, 0 and never reverses.
        if (tormoz_speed >= std::fabs(speed))
            speed = 0;
        else
            speed += speed > 0 ? -tormoz_speed : tormoz_speed;
    }
    vec.z += speed;
    if (state == 1) {
        if (stagger_count <= 0) {
            // The swing ends where it started.
            if ((speed > 0 && vec.z > startVec.z) || (speed < 0 && vec.z < startVec.z)) {
                vec.z = startVec.z;
                speed = 0;
                state = 0;
            }
        } else {
            // With delta 10, times 2 and positive speed, it turns back at start + 10, then at
            // start - 10, and stops on reaching the start angle.
            const float bound = speed > 0 ? startVec.z + stagger_delta : startVec.z - stagger_delta;
            if ((speed > 0 && vec.z > bound) || (speed < 0 && vec.z < bound)) {
                vec.z = bound;
                --stagger_count;
                speed = -speed;
            }
        }
    }
    transform()->SetEulerAngles(vec);
}

void RotationMovingScr::stagger(float new_speed, float delta, int times) {
    speed = new_speed;
    stagger_delta = delta;
    state = 1;
    stagger_count = times;
}

void RotationMovingScr::Refresh() {
    // A restart can come before Awake, when no start angles are recorded yet.
    if (!initialised) Init();
    transform()->SetEulerAngles(startVec);
    speed = startSpd;
    vec = startVec;
}
