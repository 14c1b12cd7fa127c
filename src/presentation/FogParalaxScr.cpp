#include "presentation/FogParalaxScr.h"

#include <cmath>

#include "platform/Registry.h"
#include "platform/render/Camera.h"

QX_COMPONENT(FogParalaxScr) {
    r.field("paralax", &FogParalaxScr::paralax)
        .field("delta", &FogParalaxScr::delta)
        .field("jumpDV", &FogParalaxScr::jumpDV)
        .field("addX", &FogParalaxScr::addX)
        .field("addY", &FogParalaxScr::addY);
}

namespace {
// One wrap by the period, then the remainder of the jump (keeping the sign); a zero jump keeps it.
float Wrap(float v, float period, float jump) {
    if (v < -period / 2)
        v += period;
    else if (v > period / 2)
        v -= period;
    return jump != 0.f ? std::fmod(v, jump) : v;
}
} // namespace

void FogParalaxScr::Awake() {
    if (qx::Camera* cam = qx::Camera::main()) {
        target = cam->transform();
        startPos = target->position();
    }
}

void FogParalaxScr::Update() {
    if (!target) Awake(); // made before the scene's camera: take it once it is there
    if (!target) return;
    qx::Vector3 c = target->position();
    vec.x = Wrap(-(c.x - startPos.x) * paralax, delta.x, jumpDV.x);
    vec.y = Wrap(-(c.y - startPos.y) * paralax, delta.y, jumpDV.y);
    vec.z = transform()->localPosition().z;
    transform()->SetLocalPosition(vec);
}
