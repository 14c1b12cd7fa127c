#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

class MoveGO;
class PowerUpScr;
namespace qx {
class Animator;
class Collider2D;
} // namespace qx

// Chapter 3's arrival: the first time the hero steps into the area, the scene's cut-scene and the
// guide robot's animation play and the path mover sets off. Later entries change nothing.
class ST3_1Scr : public qx::Component {
public:
    qx::Ref<qx::Animator> anim;
    qx::Ref<qx::Animator> robotAnim;
    qx::Ref<MoveGO> bms;
    std::string animState = "play";  // the state both animations play
    bool flag = false;

    void OnTriggerEnter2D(qx::Collider2D* other) override;
};

// Chapter 3's machine: bound to its lever, it makes its power-up appear.
class ST3_machine : public qx::Component {
public:
    qx::Ref<PowerUpScr> power;

    void Activ();
};
