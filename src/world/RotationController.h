#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "world/ITileActivateScr.h"

class RotationMovingScr;
namespace qx {
class SpriteRenderer;
}

// Drives a rotator at a fixed per-step speed while it is switched on and stops it when switched
// off; its arrow shows white while on.
class RotationController : public qx::Component, public ITileActivateScr {
public:
    qx::Ref<RotationMovingScr> rotObj;
    float direction = 0;
    qx::Ref<qx::SpriteRenderer> arrowSprite;
    bool active = false;
    qx::Color disColor{50 / 255.f, 50 / 255.f, 50 / 255.f, 1};

    void FixedUpdate() override;
    void Activate(qx::GameObject* activate_object) override;
    void Dectivate(qx::GameObject* activate_object) override;
};
