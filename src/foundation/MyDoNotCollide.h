#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Collider2D;
}

// Makes the physics ignore every pair of one collider of `col1` and one of `col2`.
class MyDoNotCollide : public qx::Component {
public:
    std::vector<qx::Ref<qx::Collider2D>> col1, col2;
    void Awake() override;
};
