#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
}

// Keeps a group of objects active only while the hero is on one side of it.
class OptimizationTrigger : public qx::Component {
public:
    enum Side { left = 0, right = 1, top = 2, bottom = 3 };
    int ifHero = left;
    std::vector<qx::Ref<qx::GameObject>> objects;

    void Update() override;
    // Nothing when the first object already has the state: the group is switched as one.
    void SetObjects(bool on);
};
