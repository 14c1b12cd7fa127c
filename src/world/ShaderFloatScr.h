#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class SpriteRenderer;
}

// A one-second fade of a sprite to transparent, after which its object goes, unless it is kept for
// a restart, whose restore brings the colour back and removes the fade.
class ShaderFloatScr : public qx::Component {
public:
    qx::Ref<qx::SpriteRenderer> sr;
    float tt = 1.f; // the alpha left
    qx::Color clr;
    qx::Color startColor;
    bool iRefresh = false;

    void Awake() override;
    void Update() override;
    void Refresh();
};
