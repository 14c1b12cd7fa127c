/*
 * Cuts a sprite's pixels away in square blocks on the CPU, as a material's float properties ask. A
 * material is first read into a look; each block then gets a fixed noise number from its place and
 * the seed, and the copy loop clears the blocks whose number lies below the look's value. No state
 * is kept between calls, so equal inputs give equal pixels.
 */
#include "platform/render/PixelDissolve.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/render/RenderTypes.h"
#include "platform/render/Texture2D.h"

namespace qx {

bool DissolveLook::Of(const Material* m, DissolveLook& out) {
    if (!m || !m->HasProperty("Disolve_Value")) return false;
    out.value = m->GetFloat("Disolve_Value");
    out.pixelSize = m->HasProperty("Pixel_Size") ? m->GetFloat("Pixel_Size") : 19.f;
    out.seed = m->GetFloat("Disolve_Seed");
    out.fade = m->HasProperty("_SpriteFade") ? m->GetFloat("_SpriteFade") : 1.f;
    return true;
}

float DissolveLook::Noise(int bx, int by, float seed) {
    // Integer hash of the block and the seed's bits: the same blocks go first for the same seed.
    const uint32_t s = std::bit_cast<uint32_t>(seed);
    uint32_t h = static_cast<uint32_t>(bx) * 0x8da6b343u ^ static_cast<uint32_t>(by) * 0xd8163841u ^ s * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and rounding
    // can't reach 1.
    return static_cast<float>(h >> 8) / 16777216.f;
}

std::shared_ptr<Texture2D> DissolvedTexture(const Texture2D& source, const Rect& rect, const DissolveLook& look) {
    auto out = Texture2D::Create(source.width(), source.height());
    DissolveInto(source, rect, look, *out);
    return out;
}

void DissolveInto(const Texture2D& source, const Rect& rect, const DissolveLook& look, Texture2D& out) {
    if (out.width() != source.width() || out.height() != source.height())
        out.Reinitialize(source.width(), source.height());
    std::vector<Color32> px = source.GetPixels32();
    const int w = source.width(), h = source.height();
    // A NaN would pass through std::clamp and reach the integer casts below, so non-finite values
    // are replaced first. A rect 38 wide with 19 blocks gives a side of 2 pixels.
    const float blocks = std::clamp(std::isfinite(look.pixelSize) ? look.pixelSize : 19.f, 1.f, 128.f);
    const float side = std::max(rect.width / blocks, 1e-3f);
    const float value = std::clamp(std::isfinite(look.value) ? look.value : 0.f, 0.f, 1.f);
    const float fade = std::clamp(std::isfinite(look.fade) ? look.fade : 1.f, 0.f, 1.f);
    const int x0 = std::max(0, static_cast<int>(std::floor(rect.x))), y0 = std::max(0, static_cast<int>(std::floor(rect.y)));
    const int x1 = std::min(w, static_cast<int>(std::ceil(rect.x + rect.width)));
    const int y1 = std::min(h, static_cast<int>(std::ceil(rect.y + rect.height)));
    for (int y = y0; y < y1; ++y) {
        // Samples the pixel's centre: with rect.y 0 and side 2, row 3 gives 3.5 / 2 = 1.75, block
        // 1.
        int by = static_cast<int>(std::floor((static_cast<float>(y) + 0.5f - rect.y) / side));
        for (int x = x0; x < x1; ++x) {
            int bx = static_cast<int>(std::floor((static_cast<float>(x) + 0.5f - rect.x) / side));
            Color32& c = px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
            // The strict comparison keeps a block of noise 0 when the value is 0.
            bool gone = value >= 1.f || DissolveLook::Noise(bx, by, look.seed) < value;
            c.a = gone ? 0 : static_cast<uint8_t>(std::lround(static_cast<float>(c.a) * fade));
        }
    }
    out.SetPixels32(px);
    out.filterMode = source.filterMode;
}

} // namespace qx
