#pragma once
#include <functional>

#include "platform/Component.h"

// Runs a check when it is disabled: a look at the world from inside a teardown.
class DisableProbe : public qx::Component {
public:
    std::function<void()> check;
    void OnDisable() override {
        if (check) check();
    }
};
