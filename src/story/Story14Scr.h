#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class MyPositionMovingScr;
namespace qx {
class GameObject;
class Transform;
} // namespace qx

// Chapter 14: the hero keeps facing right, and two cues clear the way and set the movers going.
class Story14Scr : public qx::Component {
public:
    std::vector<qx::Ref<qx::GameObject>> toDisab1, toDisab2;
    qx::Ref<MyPositionMovingScr> moveGO, moveGO2;

    void Start() override;
    void Check();
    void SetTurn();
    void Act1();
    void Act2();
};

// Keeps an object no more than `dy` below its target, stepping up a whole `dy` at a time.
class Story14Loop : public qx::Component {
public:
    qx::Ref<qx::Transform> target;
    float dy = 1.f;

    void Update() override;
};

// Puts the jump within the hero's reach.
class Story14GiveJump : public qx::Component {
public:
    qx::Ref<qx::GameObject> jumpGO;

    void GiveJump();
};

namespace StoryOnly {

// Loads one piece of cargo onto each passing bot whose holder is empty.
class Story14Trigger : public qx::Component {
public:
    // Cargo prototypes, inactive in the scene; the last one is never loaded.
    std::vector<qx::Ref<qx::GameObject>> goMass;

    void OnTriggerEnter2D(qx::Collider2D* other) override;
    qx::GameObject* CreateStuff();
};

} // namespace StoryOnly
