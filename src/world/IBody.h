#pragma once
#include "platform/Math.h"

// A movable body that hazards, pushers, portals and triggers act on without knowing what it is.
class IBody {
public:
    virtual ~IBody() = default;
    // 0: trigger areas ignore it; 1: an ordinary body.
    virtual int GetBodyType() = 0;
    virtual void AddSpeed(qx::Vector2 add_speed_f, float break_speed_f) = 0;
    // Every body that can die dies when kill_type is negative or above its defence.
    virtual void Kill(int kill_type) = 0;
    virtual void SetPosition(qx::Vector3 new_pos) = 0;
    virtual void SetMinYSpeed(float new_y_speed) = 0;
};
