/*
 * Decides which renderers a mask acts on and which box of its local space it covers. Affects only
 * compares sorting keys, while LocalCover scans the sprite's pixels and stores the box in mutable
 * fields, so a repeated call with the same inputs skips the scan.
 */
#include "platform/render/SpriteMask.h"

#include <tuple>

#include "platform/Registry.h"

namespace qx {

QX_COMPONENT(SpriteMask) {
    r.base<Renderer>()
        .field("sprite", &SpriteMask::sprite)
        .field("alphaCutoff", &SpriteMask::alphaCutoff)
        .field("isCustomRangeActive", &SpriteMask::isCustomRangeActive)
        .field("frontSortingLayer", &SpriteMask::frontSortingLayer)
        .field("frontSortingOrder", &SpriteMask::frontSortingOrder)
        .field("backSortingLayer", &SpriteMask::backSortingLayer)
        .field("backSortingOrder", &SpriteMask::backSortingOrder);
}

bool SpriteMask::Affects(const Renderer& r) const {
    if (!isCustomRangeActive) return true;
    auto key = std::make_tuple(r.sortingLayer.id, r.sortingOrder);
    // Tuples compare the layer id first and the order only on a tie. With both bounds in one
    // layer, back order 2 and front order 5 accept orders 3, 4 and 5.
    return key > std::make_tuple(backSortingLayer.id, backSortingOrder) &&
           key <= std::make_tuple(frontSortingLayer.id, frontSortingOrder);
}

Rect SpriteMask::LocalCover() const {
    if (!sprite || !sprite->texture) return {};
    const Texture2D& t = *sprite->texture;
    if (coverSprite == sprite.get() && coverTexture == t.id() && coverVersion == t.version() &&
        coverCutoff == alphaCutoff)
        return cover;
    int x0 = static_cast<int>(sprite->rect.x), y0 = static_cast<int>(sprite->rect.y);
    int x1 = x0 + static_cast<int>(sprite->rect.width), y1 = y0 + static_cast<int>(sprite->rect.height);
    // The box starts inside out, so maxX stays below minX when no pixel passes.
    int minX = x1, minY = y1, maxX = x0 - 1, maxY = y0 - 1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (t.GetPixel32(x, y).a > alphaCutoff * 255.f) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    Rect b = sprite->bounds();
    float ppu = sprite->pixelsPerUnit;
    // The pixel limits are inclusive, hence the + 1: columns 8 to 23 at 32 pixels per unit start
    // 0.25 from the left and span 0.5.
    cover = maxX < minX ? Rect{} : Rect{b.x + static_cast<float>(minX - x0) / ppu, b.y + static_cast<float>(minY - y0) / ppu,
                                        static_cast<float>(maxX - minX + 1) / ppu, static_cast<float>(maxY - minY + 1) / ppu};
    coverSprite = sprite.get();
    coverTexture = t.id();
    coverVersion = t.version();
    coverCutoff = alphaCutoff;
    return cover;
}

} // namespace qx
