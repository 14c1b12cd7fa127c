#pragma once
#include "platform/Component.h"
#include "world/IBody.h"

// A body that only teleports move: impulses, hazards and gravity areas pass it by.
class SuperRbStuffScr : public qx::Component, public IBody {
public:
    int GetBodyType() override { return 1; }
    void AddSpeed(qx::Vector2, float) override {}
    void Kill(int) override {}
    void SetPosition(qx::Vector3 new_pos) override;
    void SetMinYSpeed(float) override {}
    void Check() {}
    void Refresh() {}
};
