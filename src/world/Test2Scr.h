#pragma once
#include "platform/Component.h"

// Developer tools: log their object's world position every physics step.
class Test2Scr : public qx::Component {
public:
    void FixedUpdate() override;
};

class TestSCr : public qx::Component {
public:
    void FixedUpdate() override;
};
