#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/FieldCodecs.h"
#include "platform/Registry.h"

namespace qx {

QX_COMPONENT(SpriteRenderer) {
    r.base<Renderer>()
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("drawMode", &SpriteRenderer::drawMode)
        .field("size", &SpriteRenderer::size);
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    if (drawMode == SpriteDrawMode::Simple) return sprite->bounds();
    return {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
}

namespace {

struct Cell {
    float f0, f1;  // part of the quad, 0..1
    float u0, u1;  // part of the sprite, 0..1
};

// Splits 0..1 of a quad where the repeated texture coordinate offset + f * scale crosses a whole
// number, so each piece samples one copy of the sprite. Empty when there would be too many.
bool RepeatCells(float offset, float scale, std::vector<Cell>& out) {
    out.clear();
    float t0 = offset, t1 = offset + scale;
    float lo = std::min(t0, t1), hi = std::max(t0, t1);
    if (hi - lo > 1024.f) return false;
    std::vector<float> cuts{0.f};
    if (scale != 0)
        for (float k = std::floor(lo) + 1; k < hi; k += 1) cuts.push_back((k - offset) / scale);
    cuts.push_back(1.f);
    std::sort(cuts.begin(), cuts.end());
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        float a = cuts[i], b = cuts[i + 1];
        if (b - a <= 1e-6f) continue;
        float base = std::floor(offset + (a + b) * 0.5f * scale);
        out.push_back({a, b, offset + a * scale - base, offset + b * scale - base});
    }
    return true;
}

} // namespace

void SpriteRenderer::AppendGeometry(const Affine2& toScreen, Mesh& mesh) const {
    if (!sprite || !sprite->texture) return;
    // The tiled-background shader repeats the texture over the whole drawn rectangle, whatever the
    // draw mode, and its "_Color" (when set) is the tint in place of the renderer's colour.
    const bool shaderTiles = sharedMaterial && sharedMaterial->shader == "Custom/TiledBackground";
    Color tint = color;
    Color mt = MaterialTint();
    if (shaderTiles && sharedMaterial->colors.contains("_Color")) tint = Color::white();
    Color32 c = Color32::From({tint.r * mt.r, tint.g * mt.g, tint.b * mt.b, tint.a * mt.a});
    // Flips mirror about the pivot, that is the object's origin.
    Affine2 m = toScreen * Affine2{flipX ? -1.f : 1.f, 0, 0, flipY ? -1.f : 1.f, 0, 0};
    Rect r = LocalRect();
    if (r.width <= 0 || r.height <= 0) return;
    auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
        Vector2 p[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        Vector2 uv[4] = {sprite->UV(u0, v0), sprite->UV(u1, v0), sprite->UV(u1, v1), sprite->UV(u0, v1)};
        mesh.AddQuad(m, p, uv, c);
    };
    const Sprite& s = *sprite;
    switch (shaderTiles ? SpriteDrawMode::Simple : drawMode) {
    case SpriteDrawMode::Simple: {
        Vector2 scale{1, 1}, offset{0, 0};
        if (sharedMaterial) {
            // Materials repeat and scroll the texture: by their main texture scale and offset, and
            // by the tiling and offset values of the tiled-background shader.
            const Material& mat = *sharedMaterial;
            scale = mat.mainTextureScale;
            offset = mat.mainTextureOffset;
            if (mat.shader == "Custom/TiledBackground") {
                if (mat.floats.contains("_TilingX")) scale.x *= mat.GetFloat("_TilingX");
                if (mat.floats.contains("_TilingY")) scale.y *= mat.GetFloat("_TilingY");
                offset.x += mat.GetFloat("_OffsetX");
                offset.y += mat.GetFloat("_OffsetY");
            }
        }
        std::vector<Cell> cx, cy;
        bool plain = scale == Vector2{1, 1} && offset == Vector2{0, 0};
        if (!plain && RepeatCells(offset.x, scale.x, cx) && RepeatCells(offset.y, scale.y, cy) &&
            cx.size() * cy.size() <= 65536) {
            for (auto& y : cy)
                for (auto& x : cx)
                    quad(r.x + x.f0 * r.width, r.y + y.f0 * r.height, r.x + x.f1 * r.width, r.y + y.f1 * r.height,
                         x.u0, y.u0, x.u1, y.u1);
            break;
        }
        // The common case, kept lean: one quad over the whole region.
        float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
        float u0 = s.rect.x / tw, u1 = (s.rect.x + s.rect.width) / tw;
        float v0 = s.rect.y / th, v1 = (s.rect.y + s.rect.height) / th;
        Vector2 p[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
        Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        mesh.AddQuad(m, p, uv, c);
        break;
    }
    case SpriteDrawMode::Sliced: {
        float ppu = s.pixelsPerUnit;
        float bl = s.border.left / ppu, br = s.border.right / ppu, bb = s.border.bottom / ppu, bt = s.border.top / ppu;
        // Borders shrink together when the drawn size is smaller than both.
        float kx = bl + br > r.width && bl + br > 0 ? r.width / (bl + br) : 1.f;
        float ky = bb + bt > r.height && bb + bt > 0 ? r.height / (bb + bt) : 1.f;
        float xs[4] = {r.x, r.x + bl * kx, r.x + r.width - br * kx, r.x + r.width};
        float ys[4] = {r.y, r.y + bb * ky, r.y + r.height - bt * ky, r.y + r.height};
        float us[4] = {0, s.border.left / s.rect.width, 1 - s.border.right / s.rect.width, 1};
        float vs[4] = {0, s.border.bottom / s.rect.height, 1 - s.border.top / s.rect.height, 1};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                    quad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]);
        break;
    }
    case SpriteDrawMode::Tiled: {
        Vector2 tile = s.size();
        if (tile.x <= 0 || tile.y <= 0) break;
        // A runaway size must not make millions of quads.
        const int kMaxTiles = 4096;
        int cols = static_cast<int>(std::ceil(r.width / tile.x - 1e-4f));
        int rows = static_cast<int>(std::ceil(r.height / tile.y - 1e-4f));
        if (static_cast<int64_t>(cols) * rows > kMaxTiles) {
            quad(r.x, r.y, r.x + r.width, r.y + r.height, 0, 0, 1, 1);
            break;
        }
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < cols; ++i) {
                float x0 = r.x + static_cast<float>(i) * tile.x, y0 = r.y + static_cast<float>(j) * tile.y;
                float x1 = std::min(x0 + tile.x, r.x + r.width), y1 = std::min(y0 + tile.y, r.y + r.height);
                quad(x0, y0, x1, y1, 0, 0, (x1 - x0) / tile.x, (y1 - y0) / tile.y);
            }
        break;
    }
    }
}

} // namespace qx

QX_FIELD_TYPE(qx::SpriteDrawMode);
