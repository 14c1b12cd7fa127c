#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
}

class BotMove;

// A sensor on a bot that walks it toward the hero while the hero is level with it.
class BotControllerToHero : public qx::Component {
public:
    int type = 0; // 0 follows the hero; anything else does nothing
    float reactionView = 0.8f;
    float deltaCentre = 0.1f;
    qx::Vector3 del;
    qx::Vector2 nowMove;
    qx::Ref<qx::Transform> light;
    qx::Ref<BotMove> bm;
    std::vector<qx::Vector2> lightPoses;
    qx::Ref<qx::AudioSource> aus;

    void Awake() override;
    void OnEnable() override { GoToSide(0, 0); }
    void OnDisable() override { GoToSide(0, 0); }
    void Update() override;

    void GoToSide(float goX, float goY);
};
