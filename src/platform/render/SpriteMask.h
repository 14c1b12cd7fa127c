#pragma once
#include <memory>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace qx {

// Cuts renderers that interact with masks: those set to show inside see only what the mask covers,
// those set to show outside only what it does not. The mask covers the box around its sprite's
// pixels whose alpha is above the cutoff. With a custom range it acts only on renderers sorted
// above its back bound and up to its front bound.
class SpriteMask : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    float alphaCutoff = 0.2f;
    bool isCustomRangeActive = false;
    SortingLayer frontSortingLayer;
    int frontSortingOrder = 0;
    SortingLayer backSortingLayer;
    int backSortingOrder = 0;

    Kind kind() const override { return Kind::Mask; }

    bool Affects(const Renderer& r) const;
    // The covered box in the mask's local space; empty when no pixel passes the cutoff.
    Rect LocalCover() const;

private:
    mutable uint64_t coverVersion = 0, coverTexture = 0;
    mutable float coverCutoff = -1.f;
    mutable Rect cover;
    mutable const Sprite* coverSprite = nullptr;
};

} // namespace qx
