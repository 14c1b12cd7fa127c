#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Animator;
}

// The hero's last form: the hero is held and hidden, its final figure stands where it stood, and
// the interface fades away slowly.
class Story20Final : public qx::Component {
public:
    qx::Ref<qx::Animator> animatorUI;
    qx::Ref<qx::GameObject> playerFinal;
    std::vector<qx::Ref<qx::GameObject>> disableObjects, enableObjects;
    float uiSpeed = 0.05f;

    void GoFinal();
    // The final figure shown at the hero's place (also an animation event of the change).
    void StartTransform();
    // The end of the interface's fade: the interface goes.
    void UIGone();
};
