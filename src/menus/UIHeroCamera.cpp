/*
 * Paints a figure's sprites on the CPU into a small texture. UpdateTexture only sets a flag and
 * SetRendering a mode; LateUpdate looks at both and calls Render, which works out the camera's
 * view, sorts the child sprites and blends them in one by one through Draw. Awake has to create
 * the texture first, and Render does nothing without it or without a camera.
 */
#include "menus/UIHeroCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"

QX_COMPONENT(UIHeroCamera) {
    r.field("cam", &UIHeroCamera::cam).method("UpdateTexture", &UIHeroCamera::UpdateTexture);
}

namespace {
qx::Color Mul(qx::Color a, qx::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Blends src over dst with colours not premultiplied by alpha, so the sum is divided by the
// resulting alpha. With both alphas 0.5 the result has alpha 0.75, made of two thirds src and one
// third dst. The early return keeps a fully transparent pair from dividing by zero.
qx::Color Over(qx::Color dst, qx::Color src) {
    const float a = src.a + dst.a * (1 - src.a);
    if (a <= 0) return qx::Color::clear();
    auto mix = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), a};
}

// One sprite drawn with point sampling into the picture, whose pixel (x, y) looks at world point
// origin + (x + 0.5, y + 0.5) * unit.
void Draw(qx::Texture2D& out, const qx::SpriteRenderer& sr, qx::Vector2 origin, qx::Vector2 unit) {
    const qx::Sprite& sprite = *sr.sprite;
    const qx::Texture2D& tex = *sprite.texture;
    const qx::Rect local = sr.LocalRect();
    // The size is a divisor below, so an empty sprite has to leave here.
    if (local.width <= 0 || local.height <= 0) return;
    const qx::Affine2& world = sr.transform()->World();
    const qx::Affine2 inverse = world.Inverse();
    // The box starts inside out, so the first corner sets all four sides. All corners are needed
    // because a rotated or mirrored sprite can have its extremes at any of them.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (qx::Vector2 corner : {qx::Vector2{local.x, local.y}, qx::Vector2{local.x + local.width, local.y},
                               qx::Vector2{local.x, local.y + local.height},
                               qx::Vector2{local.x + local.width, local.y + local.height}}) {
        const qx::Vector2 p = world.Apply(corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // The box is turned into pixels and clipped to the picture. A sprite wholly outside ends up
    // with its first pixel beyond its last, and the loops don't run.
    const int px0 = std::max(0, static_cast<int>(std::floor((x0 - origin.x) / unit.x)));
    const int py0 = std::max(0, static_cast<int>(std::floor((y0 - origin.y) / unit.y)));
    const int px1 = std::min(out.width() - 1, static_cast<int>(std::ceil((x1 - origin.x) / unit.x)));
    const int py1 = std::min(out.height() - 1, static_cast<int>(std::ceil((y1 - origin.y) / unit.y)));
    const qx::Color tint = Mul(sr.color, sr.MaterialTint());
    for (int y = py0; y <= py1; ++y)
        for (int x = px0; x <= px1; ++x) {
            // Going backwards from the pixel's centre to the sprite gives each pixel exactly one
            // texel, so scaling or rotation leaves no holes.
            const qx::Vector2 p = inverse.Apply({origin.x + (x + 0.5f) * unit.x, origin.y + (y + 0.5f) * unit.y});
            float u = (p.x - local.x) / local.width, v = (p.y - local.y) / local.height;
            // The box is larger than a rotated sprite; pixels in its spare corners are skipped
            // here.
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            if (sr.flipX) u = 1 - u;
            if (sr.flipY) v = 1 - v;
            const int tx = static_cast<int>(sprite.rect.x + u * sprite.rect.width);
            const int ty = static_cast<int>(sprite.rect.y + v * sprite.rect.height);
            const qx::Color src = Mul(tex.GetPixel(tx, ty), tint);
            if (src.a <= 0) continue;
            out.SetPixel(x, y, Over(out.GetPixel(x, y), src));
        }
}
} // namespace

void UIHeroCamera::Awake() {
    if (!rt) {
        rt = qx::Texture2D::Create(textureWidth, textureHeight);
        rt->filterMode = qx::FilterMode::Point;
        rt->name = "Hero";
    }
}

bool UIHeroCamera::IsRendering() const {
    return continuous;
}

void UIHeroCamera::SetRendering(bool on) {
    continuous = on;
}

void UIHeroCamera::UpdateTexture() {
    pending = true;
}

void UIHeroCamera::LateUpdate() {
    // Several requests in one frame cost one drawing. The flag is cleared even if Render returned
    // early, so a request made without a camera is not kept for later.
    if (IsRendering() || pending) Render();
    pending = false;
}

void UIHeroCamera::Render() {
    if (!rt || !cam) return;
    const qx::Vector3 centre = cam->transform()->position();
    const float halfH = cam->orthographicSize;
    // orthographicSize is half the height of the view, and the width follows the texture's shape.
    // At 128 by 128 with a size of 2, the view is 4 units wide and a pixel covers 4 / 128 =
    // 0.03125 units.
    const float halfW = halfH * static_cast<float>(rt->width()) / static_cast<float>(rt->height());
    const qx::Vector2 unit{2 * halfW / static_cast<float>(rt->width()), 2 * halfH / static_cast<float>(rt->height())};
    const qx::Vector2 origin{centre.x - halfW, centre.y - halfH};
    // The picture persists between drawings, so without this fill the last pose would show
    // through.
    rt->Fill(cam->backgroundColor);
    std::vector<qx::SpriteRenderer*> sprites;
    for (qx::SpriteRenderer* sr : gameObject()->GetComponentsInChildren<qx::SpriteRenderer>())
        if (sr->enabled() && sr->sprite && sr->sprite->texture) sprites.push_back(sr);
    // Later sprites cover earlier ones, so the order runs from back to front. The sort is stable:
    // sprites equal in layer and order stay as the child search returned them, and don't swap
    // between drawings.
    std::stable_sort(sprites.begin(), sprites.end(), [](const qx::SpriteRenderer* a, const qx::SpriteRenderer* b) {
        if (a->sortingLayer.id != b->sortingLayer.id) return a->sortingLayer.id < b->sortingLayer.id;
        return a->sortingOrder < b->sortingOrder;
    });
    for (const qx::SpriteRenderer* sr : sprites)
        Draw(*rt, *sr, origin, unit);
    rt->Apply();
}
