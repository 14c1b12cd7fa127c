#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class SpriteRenderer;
class Renderer;
} // namespace qx

// The visibility, sorting and tiling effects.

// Blinks the sprite: bursts of 2 to 7 quick blinks at random intervals, or a steady on-off beat.
class BlinkerScr : public qx::Component {
public:
    qx::Vector2 timer{1, 3};
    bool isRandom = true;
    float t1 = 0.15f;
    float t2 = 0.1f;

    void Awake() override;
    void Blink();
    void ChangeState();
    void LightOnAndOff();
    void Enable();
    void Disable();

private:
    qx::Ref<qx::SpriteRenderer> sr;
};

// Switches a list of renderers off at creation.
class MyRenderDisable : public qx::Component {
public:
    std::vector<qx::Ref<qx::Renderer>> components;
    void Awake() override;
};

// Gives the object's renderer, of whatever kind, the sorting order `SortLayer` when first active.
class RendererSortingLayer : public qx::Component {
public:
    int SortLayer = 0;
    void Start() override;
};

// A textured quad whose texture repeats once per `size` units of scale.
class MyTiling : public qx::Component {
public:
    float size = 1;
    int layer = 0;
    qx::Vector2 ss;

    void Awake() override;
    // Rounds the scale up to the next multiple of `size` on each axis.
    void Val();
};

// Holds a number for content; has no behaviour.
class MyFastColoring : public qx::Component {
public:
    int id = 0;
};
