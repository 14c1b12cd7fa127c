#include "world/SpriteSize.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(SpriteSize) {
    r.base<MySizeScr>()
        .field("dx", &SpriteSize::dx)
        .field("srs", &SpriteSize::srs)
        .method("SetSize", &SpriteSize::SetSize)
        .method("ChangeCord", &SpriteSize::ChangeCord)
        .method("OnValidate", &SpriteSize::OnValidate);
}

void SpriteSize::Init() {
    if (!srs.empty() && static_cast<int>(srs.size()) == transform()->childCount()) return;
    srs.clear();
    for (qx::SpriteRenderer* sr : gameObject()->GetComponentsInChildren<qx::SpriteRenderer>(true)) srs.emplace_back(sr);
}

void SpriteSize::SetSize(float w, float h) {
    size = {w, h};
    const qx::Vector3 scale = transform()->localScale();
    // A zero scale draws nothing whatever the size; keep the sprite as it was rather than divide by it.
    if (scale.x == 0 || scale.y == 0) return;
    for (auto& sr : srs)
        if (sr) sr->size = {w / scale.x, h / scale.y};
}

void SpriteSize::SetFromTo(qx::Vector2 start, qx::Vector2 end) {
    if (srs.empty()) Init();
    const qx::Vector2 mid = (start + end) * 0.5f;
    // Spans as lengths, whichever way the segment runs, and the thickness kept: a piece refitted
    // twice gets the same size, not a growing one.
    const qx::Vector2 span{std::fabs(end.x - start.x), std::fabs(end.y - start.y)};
    for (auto& sr : srs) {
        if (!sr) continue;
        sr->size = span + size;
        sr->transform()->SetLocalPosition({mid.x, mid.y, 0});
    }
}

void SpriteSize::ChangeCord() {
    const qx::Vector3 p = transform()->position();
    transform()->SetPosition({p.x - (dx + std::fmod(p.x, 0.5f)), p.y - (dx + std::fmod(p.y, 0.5f)), p.z});
}

void SpriteSize::OnValidate() {
    Init();
    SetSize(size.x, size.y);
}
