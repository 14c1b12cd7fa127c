#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "world/ITileActivateScr.h"

namespace qx {
class GameObject;
class Sprite;
class SpriteRenderer;
} // namespace qx

// A relay: passes every activation and deactivation on to its targets and fires its setters. A
// relay activated over and over with no deactivation between stops passing on: that cuts loops of
// relays that activate each other.
class ActActivateScr : public qx::Component, public ITileActivateScr {
public:
    static constexpr int MAX_ACTIVATIONS = 100;

    qx::Ref<qx::SpriteRenderer> arrowSprite;
    bool active = false;
    qx::Color activeColor = qx::Color::white();
    qx::Color deactiveColor{150.f / 255.f, 150.f / 255.f, 150.f / 255.f, 1.f};
    std::vector<qx::Ref<qx::GameObject>> goList;
    std::vector<qx::Ref<ITileActivateScr>> itasMas;
    std::vector<qx::Ref<qx::GameObject>> setterOnCol;
    std::vector<qx::Ref<qx::GameObject>> setterOnExit;
    std::shared_ptr<qx::Sprite> spr1on, spr1off, spr2on, spr2off;
    int xxxx = 0; // activations since the last deactivation

    void Awake() override;
    void Activate(qx::GameObject* o) override;
    void Dectivate(qx::GameObject* o) override;
    void InitSetters() {}

private:
    void ShowSprites(bool on);
    void PassDeactivation(qx::GameObject* o);
    bool deactivating = false;
};
