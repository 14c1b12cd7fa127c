#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
class SpriteRenderer;
} // namespace qx

namespace StoryOnly {

// Chapter 8's hidden show: a sprite that flips all the time, and a click that plays a tune and
// shows two pictures one after the other, once per run.
class Story8EE : public qx::Component {
public:
    qx::Ref<qx::AudioSource> aus;
    qx::Ref<qx::GameObject> go1, go2;
    qx::Ref<qx::SpriteRenderer> lsr;
    bool flag = false;  // a run is going on
    float flipPeriod = 0.3f, go2Delay = 7, runTime = 12;

    void Start() override;
    void Click();
    void change();
    void Go2On();
    void Drop();
};

} // namespace StoryOnly
