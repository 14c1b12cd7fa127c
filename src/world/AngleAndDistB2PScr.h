#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class SpriteRenderer;
class Transform;
} // namespace qx

// A beam or rope stretched between two objects: on the first, as long as the distance to the
// second and turned towards it.
class AngleAndDistB2PScr : public qx::Component {
public:
    qx::Ref<qx::Transform> target1;
    qx::Ref<qx::Transform> target2;
    qx::Ref<qx::SpriteRenderer> sr;

    void Awake() override;
    void Update() override;
};
