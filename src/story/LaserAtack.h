#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Animator;
class GameObject;
class SpriteRenderer;
} // namespace qx

// A short-lived laser of the chapter 13 boss: it warms up ("bulletStick"), fires its beam once the
// warm-up has run, and at the animation's end settles ("stay") and goes away five seconds later.
// A respawn clears every laser still about.
class LaserAtack : public qx::Component {
public:
    qx::Ref<qx::Animator> anim;
    qx::Ref<qx::GameObject> animGo;
    qx::Ref<qx::GameObject> particles;
    qx::Color color{1, 1, 1, 1};
    qx::Color startColor{1, 1, 1, 1};
    float time = 5; // delay of Boom
    bool active = false;
    std::vector<qx::Ref<qx::SpriteRenderer>> srs;

    void Awake() override;
    void Set(qx::Vector3 pos, float angle, float spd);
    void StartAnim();
    void EnabPS();
    void Boom();
    void End();
    void DestroyAll();
    // Authoring: tints every renderer of srs, each keeping its alpha.
    void OnValidate();
};
