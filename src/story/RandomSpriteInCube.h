#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class SpriteRenderer;
}

// Scatters decoration pieces over its parent's area once, at creation: each cell of the grid gets a
// piece with chance p, so every load looks a little different.
class RandomSpriteInCube : public qx::Component {
public:
    std::vector<qx::Ref<qx::GameObject>> goList;  // the pieces to copy
    qx::Vector2 size;                             // (0, 0): the parent's sprite size
    float p = 0.1f;
    qx::Vector2 delta;
    float dx = 2;

    void Awake() override;

    // The cells the grid walks for an area and a divisor.
    static int CellsAcross(float extent, float divisor);
    // The drawn size of a renderer (zero without one).
    static qx::Vector2 SpriteSize(const qx::SpriteRenderer* sr);
};

// Keeps showing whatever sprite another renderer shows, checking every `timer` seconds.
class CopySpriteToMe : public qx::Component {
public:
    qx::Ref<qx::SpriteRenderer> targetSr;
    float timer = 0.35f;

    void Awake() override;
    void Check();
};
