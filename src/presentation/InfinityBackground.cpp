#include "presentation/InfinityBackground.h"

#include <cmath>

#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"

QX_COMPONENT(InfinityBackground) {
    r.field("delta", &InfinityBackground::delta).field("newPos", &InfinityBackground::newPos);
}

namespace {
// The nearest whole step, halves to the even one. An axis without a step does not repeat.
bool Snap(float& own, float camera, float step) {
    if (step == 0.f || !(std::fabs(own - camera) > step)) return false;
    own = step * std::nearbyint(camera / step);
    return true;
}
} // namespace

void InfinityBackground::Update() {
    qx::Camera* cam = qx::Camera::main();
    if (!cam) return;
    qx::Vector3 c = cam->transform()->position();
    newPos = transform()->position();
    bool moved = Snap(newPos.x, c.x, delta.x);
    moved = Snap(newPos.y, c.y, delta.y) || moved;
    if (moved) transform()->SetPosition(newPos);
}
