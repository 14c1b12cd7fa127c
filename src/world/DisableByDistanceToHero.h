#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
}

// Keeps a part of the scene switched off while the local hero is far from it: one target object,
// or the component's children, which switch together with the first.
class DisableByDistanceToHero : public qx::Component {
public:
    float radius = 20;
    int mode = 0; // 0 one target, otherwise the children
    qx::Ref<qx::GameObject> target;
    std::vector<qx::Ref<qx::GameObject>> goList;

    void Awake() override;
    void Update() override;

private:
    qx::Vector3 Measured() const;
};
