#pragma once
#include "platform/Component.h"

// A component base that forces its subclasses to say what happens at creation.
class AwakeOverride : public qx::Component {
public:
    void Awake() override = 0;
};
