#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class MyAnimationScr;
namespace qx {
class SpriteRenderer;
}

// A drift area. The physics area force does the pushing; the zone derives that force and the speed
// of its streaks from one power value when the template is edited.
class WindZone : public qx::Component {
public:
    float power = 250;
    qx::Ref<MyAnimationScr> srAnim;
    qx::Ref<qx::SpriteRenderer> sr;

    // Up and down winds fight gravity head on, so they get a quarter of the power.
    float ForceMagnitude() const;
    // Frames per second of the streak animation, 90 … 256.
    int AnimationRate() const;
    void OnValidate();
};
