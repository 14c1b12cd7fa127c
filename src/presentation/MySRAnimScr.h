#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "presentation/HowToShow.h"

namespace qx {
class Sprite;
class SpriteRenderer;
class SpriteMask;
} // namespace qx

// Frame-by-frame sprite animation: a picture every `fps` + 1 frames, or `fps` pictures a second
// with `isFPS`; once or looping.
class MySRAnimScr : public qx::Component {
public:
    bool isActive = true;
    float fps = 8;
    std::vector<std::shared_ptr<qx::Sprite>> sprites;
    bool isFPS = false;
    HowToShow howToShow = HowToShow::Repeat;
    bool disableOnEnd = true;
    int count = 0;
    int cadr = 0;
    int i = 0;
    float timer = 0;
    float timeForChangeCadr = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void NextCadr(int add);
    void Disable();

private:
    void Show();
    qx::Ref<qx::SpriteRenderer> sr;
};

// Frame-by-frame animation of the sprite mask on its object, `fps` pictures a second, looping.
class SpriteMaskControll : public qx::Component {
public:
    std::vector<std::shared_ptr<qx::Sprite>> sprites;
    float fps = 8;
    int cadr = 0;
    float time = 0;

    void Awake() override;
    void Update() override;

private:
    qx::Ref<qx::SpriteMask> mask;
};
