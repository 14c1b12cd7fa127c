#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace qx {
class SpriteRenderer;
}

// The drawn-size effects of sliced and tiled sprites.

// A sliced sprite that grows from `startSize` to `needSize` over `fillTime`, moving from
// `startPos` to its own place so that its pivot side stays put.
class MySpriteCurtainScr : public qx::Component {
public:
    qx::Vector2 startSize{0, 0}, needSize{1, 1}, allSize{1, 1}, spritePivot{0, 0};
    float fillTime = 1;
    qx::Vector3 startPos, endPos;

    void Awake() override;
    void Restart();
    void Restart(float time);

private:
    qx::Routine Grow(float duration);
    qx::Ref<qx::SpriteRenderer> sr;
    qx::RoutineHandle growth;
};

// Turns the object's scale into the sprite's drawn size.
class MySRScaleToSizeScr : public qx::Component {
public:
    void ChangeScale();
};

// A stretched sprite from the object `from` to the object `target`, turned along the join.
class MyTiledSRbyTargerScr : public qx::Component {
public:
    qx::Ref<qx::GameObject> from, target;
    qx::Vector3 v;
    qx::Vector2 ang{0, 0};
    qx::Vector2 size;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    qx::Ref<qx::SpriteRenderer> sr;
};

// Follows another sprite: its object's active flag and its drawn size.
class CopySRscr : public qx::Component {
public:
    qx::Ref<qx::SpriteRenderer> spriteRenderer;

    void Awake() override;
    void Update() override;

private:
    qx::Ref<qx::SpriteRenderer> own;
};
