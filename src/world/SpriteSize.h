#pragma once
#include <vector>

#include "platform/Ref.h"
#include "world/MySizeScr.h"

namespace qx {
class SpriteRenderer;
}

// Keeps a set of sprites covering the object's size in world units, whatever the object's scale.
class SpriteSize : public MySizeScr {
public:
    float dx = 0.25f; // authoring snap offset
    std::vector<qx::Ref<qx::SpriteRenderer>> srs;

    // Gathers the sprites of the object and its children when the list is unset or out of date.
    void Init();
    void SetSize(float w, float h);
    // Spans the sprites from start to end, each grown by the stored size (a line's thickness).
    void SetFromTo(qx::Vector2 start, qx::Vector2 end);
    void ChangeCord();
    void OnValidate();
};
