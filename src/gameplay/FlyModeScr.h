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

// The look of the flying form: its ending animation starts 2.5 s before the flight runs out.
class FlyModeScr : public qx::Component {
public:
    static constexpr float END_SHOW_TIME = 2.5f;

    std::vector<qx::Ref<qx::SpriteRenderer>> sprites;
    qx::Ref<qx::Animator> anim;
    qx::Ref<qx::GameObject> tale;
    qx::Ref<qx::GameObject> shield;
    float timer = 5.f;
    qx::Color startColor;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void RefreshTime();
    void PlayEnd();

private:
    bool InEnd() const;
};
