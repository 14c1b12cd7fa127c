#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

// A lamp that flashes its two lights one after the other every few seconds.
class Story20Lamp : public qx::Component {
public:
    qx::Ref<qx::GameObject> l1, l2;
    float time = 5;      // seconds between flashes
    float firstOn = 0;   // added before the first flash, so lamps side by side take turns
    float delay = 0.25f; // between the lights of one flash
    float timer = 0;

    void FixedUpdate() override;
    void d1();
    void d2();
    void d3();
};
