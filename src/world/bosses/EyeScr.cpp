#include "world/bosses/EyeScr.h"

#include <algorithm>

#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(EyeScr) {
    r.field("target", &EyeScr::target).field("minMaxX", &EyeScr::minMaxX).field("minMaxY", &EyeScr::minMaxY);
}

namespace {
bool Unlimited(qx::Vector2 range) {
    return range.x == 0 && range.y == 0;
}
} // namespace

void EyeScr::Awake() {
    tr = transform();
}

void EyeScr::FindTarget() {
    if (target) return;
    PlayerGOscr* me = PlayerGOscr::instance.get();
    if (me && me->hs) target = me->hs->transform();
}

void EyeScr::Update() {
    FindTarget();
    if (!target) return;
    // The target in the eye's frame (the pupil's parent): in the pupil's own frame the answer would
    // move with every step the pupil takes, and the pupil would shake.
    const qx::Vector3 world = target->position();
    qx::Vector2 p{world.x, world.y};
    if (qx::Transform* eye = tr->parent()) p = eye->InverseTransformPoint(p);
    pos = {p.x, p.y, 0};
    if (!Unlimited(minMaxX)) p.x = std::clamp(p.x, minMaxX.x, minMaxX.y);
    if (!Unlimited(minMaxY)) p.y = std::clamp(p.y, minMaxY.x, minMaxY.y);
    tr->SetLocalPosition({p.x, p.y, tr->localPosition().z});
}
