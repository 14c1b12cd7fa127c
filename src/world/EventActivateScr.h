#pragma once
#include <memory>
#include <vector>

#include "foundation/MyEvents.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "world/ITileActivateScr.h"

class ISetter;
namespace qx {
class GameObject;
class Sprite;
class SpriteRenderer;
} // namespace qx

// An activation target that fires scene events and setters and swaps its pictures; only real
// changes fire, and a held activation repeats its event every frame.
class EventActivateScr : public qx::Component, public ITileActivateScr {
public:
    qx::Ref<qx::SpriteRenderer> mainSprite, signSprite;
    MyBoolEvent onActivate, onDeactivate;
    std::shared_ptr<qx::Sprite> disSprite, enaSprite, disSprite2, enaSprite2;
    std::vector<qx::Ref<qx::GameObject>> setterOnCol, setterOnExit;
    std::vector<qx::Ref<ISetter>> setOC, setOE;
    bool isActive = false;

    void Awake() override;
    void Update() override;
    void Activate(qx::GameObject* o) override;
    void Dectivate(qx::GameObject* o) override;
};
