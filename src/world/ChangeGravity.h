#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// While enabled, the world falls by its own gravity; switched off, the level's gravity returns.
class ChangeGravity : public qx::Component {
public:
    qx::Vector2 originalGravity{0, -30};
    qx::Vector2 newGravity{0, 0};

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
