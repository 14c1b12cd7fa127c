#pragma once
#include "platform/Component.h"

// Switches the run animation on while the body moves sideways.
class BotAnim : public qx::Component {
public:
    bool isRun = false;

    void Update() override;
    void SetActive(bool) {}
};
