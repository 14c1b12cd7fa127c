#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class ParticleSystem;
class Transform;
} // namespace qx

// The drifting specks that fill a gravity area: they rise in a lifting area, sink in a slowing one,
// and their count and spread follow the area's size.
class MyPartilesScr : public qx::Component {
public:
    qx::Ref<qx::ParticleSystem> ps;
    qx::Ref<qx::Transform> pts;
    qx::Ref<qx::Transform> mask; // the sprite mask sized to the area

    void Start() override;
    // After a resize: the same fitting from the resizing component's size, without a restart.
    void SetSize();

private:
    void Fit(qx::Vector2 wh);
};
