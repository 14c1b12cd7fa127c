/*
 * Scales this object once, in Awake, to the shorter side of the parent's sprite: a 3 by 2 block
 * gives scale 2, and without a parent renderer nothing changes.
 */
#include "world/ChangeFaceScaleScr.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(ChangeFaceScaleScr) {}

void ChangeFaceScaleScr::Awake() {
    qx::Transform* parent = transform()->parent();
    auto* sr = parent ? parent->gameObject()->GetComponent<qx::SpriteRenderer>() : nullptr;
    if (!sr) return;
    const float m = std::min(sr->size.x, sr->size.y);
    transform()->SetLocalScale({m, m, 1});
}
