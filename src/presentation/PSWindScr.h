#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class ParticleSystem;
class Transform;
} // namespace qx

// A screen-wide wind particle effect: its emitter covers three view widths by three view heights.
class PSWindScr : public qx::Component {
public:
    qx::Ref<qx::GameObject> goPs;
    qx::Ref<qx::ParticleSystem> psWind;
    qx::Ref<qx::Transform> psTr;
    float spdDelta = 30.f;

    void Awake() override;

    void SetActive(bool on);
    void SetWind(float x, float y);
    void Set(float x, float y, int state);
};
