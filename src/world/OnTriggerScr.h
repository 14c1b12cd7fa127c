#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Collider2D;
class GameObject;
} // namespace qx

// Shows some objects and hides others when the hero (or, with AnyRb, anything) comes in.
class OnTriggerScr : public qx::Component {
public:
    bool AnyRb = false;
    std::vector<qx::Ref<qx::GameObject>> toDisable;
    std::vector<qx::Ref<qx::GameObject>> toEnable;

    void OnTriggerEnter2D(qx::Collider2D* other) override;
};
