#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Sprite;
class SpriteRenderer;
class Image;
} // namespace qx

// A sprite frame animation on a sprite renderer, or on an interface image when the object has no
// renderer: the next sprite of `goQueue` every `speed` seconds, looping, or once in mode 1.
class MyAnimationScr : public qx::Component {
public:
    float speed = 0.1f;
    bool onAwake = false;
    int mode = 0;
    std::vector<std::shared_ptr<qx::Sprite>> goQueue;
    int dir = 1;
    bool isActive = false;
    int i = 0;
    float timer = 0;
    bool isSr = true;

    void Awake() override;
    void Update() override;

    void Play();
    void SetActive(bool value) { isActive = value; }
    // 0 reverses the direction; anything else becomes it.
    void SetDirection(int value);
    void Disable();
    void DoSomething() {}

private:
    qx::Ref<qx::SpriteRenderer> sr;
    qx::Ref<qx::Image> image;
};
