#pragma once
#include "gameplay/IUsable.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Animator;
class AudioSource;
} // namespace qx

// A lens: used, it zooms the camera far out behind a frame; used again, or any tap or click while
// it is up, brings the view back. A short guard after each change keeps one press from doing both.
class Story18ZoomStuff : public qx::Component, public IUsable {
public:
    float aplhaSpeed = 0.5f, scaleSpeed = 4, moveSpd = 1;  // kept for the scene; the lens does not use them
    qx::Ref<qx::GameObject> rama;
    qx::Ref<qx::Animator> anim;
    qx::Ref<qx::AudioSource> ausVz, ausVz_r;
    bool isUsing = false;
    bool isDelay = false;
    float zoomWidth = 256;   // view half-width through the lens
    float zoomSpeed = 4;     // 1/s: the zoom out takes a quarter second
    float backSpeed = 1;     // 1/s: the way back takes a second
    float guardTime = 0.5f;

    void StartUse() override;
    void StopUse() override;
    void Delay();
    void Update() override;
};
