#pragma once
#include <cstdint>
#include <memory>

#include "platform/Math.h"

namespace qx {

class Material;
class Texture2D;

// How a dissolve material shows a sprite: "Pixel_Size" blocks across the sprite's width (square
// blocks), a pattern chosen by "Disolve_Seed", blocks whose noise is below "Disolve_Value" gone,
// and the rest at "_SpriteFade" of their alpha. Value 0 shows the sprite whole, 1 not at all.
struct DissolveLook {
    float value = 0, pixelSize = 19, seed = 0, fade = 1;
    bool operator==(const DissolveLook&) const = default;

    // False for a material that drives no dissolve.
    static bool Of(const Material* m, DissolveLook& out);
    // The block noise of one block, in [0, 1).
    static float Noise(int bx, int by, float seed);
};

// A copy of `source` whose pixels inside `rect` (texture pixels from the bottom-left) are masked
// by the look; pixels outside it are copied as they are.
std::shared_ptr<Texture2D> DissolvedTexture(const Texture2D& source, const Rect& rect, const DissolveLook& look);
// The same into a texture kept between frames (resized to the source when it differs).
void DissolveInto(const Texture2D& source, const Rect& rect, const DissolveLook& look, Texture2D& out);

} // namespace qx
