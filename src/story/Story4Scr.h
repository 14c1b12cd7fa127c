#pragma once
#include "platform/Component.h"

// Chapter 4 hands out the dash: bound to the scene's events (the machine, or a continue past it).
class Story4Scr : public qx::Component {
public:
    void Load1();
};
