#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Animator;
}

// Plays named states of its object's animation state machine: one when enabled (after a delay),
// any by index on call.
class MyAnimationControllerScr : public qx::Component {
public:
    std::vector<std::string> strMas;
    float delay = 0;
    float speed = 1;
    int index = 0;
    qx::Ref<qx::Animator> anim;

    void Awake() override;
    void OnEnable() override;
    void Play(int which);
    void LauncAnim() { Play(index); }
};
