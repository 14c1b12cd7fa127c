#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class SwitchingPlatformScr;

// Gives a row of switching platforms one cycle with evenly spaced phases.
class SwitchingPlatformsEditScr : public qx::Component {
public:
    std::vector<qx::Ref<SwitchingPlatformScr>> mas;
    float dx = 0; // the phase step
    float showTime = 0;
    float AllTime = 0;

    void FullMas();
    void doThis();
};
