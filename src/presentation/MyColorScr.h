#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class SpriteRenderer;
}
class HeroScr;

// The colour effects: each sets the colour of its sprite (or a set of sprites) by its own rule.

// Mode 1 swings between `clr` and `clr2` per frame, holding `dellay.x` at `clr` and `dellay.y` at
// `clr2`; mode 2 switches between them every `speed` seconds; mode 3 fades once from `clr` to
// `clr2` over `speed` seconds; mode 0 does nothing.
class MyColorScr : public qx::Component {
public:
    qx::Color clr, clr2, clr3;
    float speed = 0.1f;
    qx::Vector2 dellay{0, 0};
    int mode = 1;
    bool isEnable = true;
    float t = 0;
    float timer = 0;

    void Awake() override;
    void Update() override;

    void SwitchClr();
    void setColor3();
    void setColor() {}
    void CopyColor();

private:
    qx::Ref<qx::SpriteRenderer> sr;
};

// A list of colours the sprite can take by index or in turn.
class MyColorSwitch : public qx::Component {
public:
    std::vector<qx::Color> colors;

    void Awake() override;
    void SetColor(int i);
    void SwitchColor();
    void CopyColor();

private:
    qx::SpriteRenderer* Renderer();
    qx::Ref<qx::SpriteRenderer> sr;
};

// One colour number for every colour switch on the object and below it.
class MySpritesState : public qx::Component {
public:
    std::vector<qx::Ref<MyColorSwitch>> mcsList;

    void Awake() override;
    void SetState(int state);
};

// At creation the sprite takes the hero's middle colour and keeps its own alpha.
class MyCopyColorScr : public qx::Component {
public:
    qx::Ref<HeroScr> hs;
    void Awake() override;
};

// A random colour: an entry of `colors`, else one drawn from the HSV and alpha ranges.
class MyRandomColorScr : public qx::Component {
public:
    std::vector<qx::Color> colors;
    bool onAwake = false;
    qx::Vector2 minMaxH{0, 1}, minMaxS{0, 1}, minMaxV{0, 1}, minMaxA{1, 1};

    void Awake() override;
    void ChangeColor();
};

// Colours a set of sprites, by default all on the object and below it.
class MySRsControll : public qx::Component {
public:
    std::vector<qx::Ref<qx::SpriteRenderer>> spriteRenderers;

    void Awake() override;
    void SetColor(qx::Color color);
    void SetColor(int index, qx::Color color);
};
