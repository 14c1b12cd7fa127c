#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Transform;
}

// A pupil that looks at its target, the local hero by default, within its eye's limits.
class EyeScr : public qx::Component {
public:
    qx::Ref<qx::Transform> target;
    qx::Ref<qx::Transform> tr;
    qx::Vector2 minMaxX{0, 0}, minMaxY{0, 0}; // (0, 0): no limit
    qx::Vector3 pos;

    void Awake() override;
    void Start() override { FindTarget(); }
    void Update() override;

private:
    void FindTarget();
};
