#pragma once
#include <memory>

#include "foundation/IRefresh.h"
#include "gameplay/IUsable.h"
#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Ref.h"

namespace qx {
class Collider2D;
class Sprite;
class SpriteRenderer;
} // namespace qx

enum class UsageType { Once = 0, Unlimited = 1 };

// A use spot: while the local hero stands in it, the use button works it. A Once spot works a
// single time until a restart; an Unlimited one every time.
class InGameTriggerButton : public qx::Component, public IUsable, public IRefresh {
public:
    UsageType mode = UsageType::Once;
    bool isActive = true;
    std::shared_ptr<qx::Sprite> sprIsOn, sprIsOff;
    qx::SceneEvent<> eventUse, stopUse;
    qx::Ref<qx::Collider2D> cd2d;
    qx::Ref<qx::SpriteRenderer> sr;
    bool startState = true;
    bool isUsed = false;

    void Awake() override;
    void Start() override { startState = isActive; }
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;

    void Act(bool show);
    void StartUse() override;
    void StopUse() override;
    void SetSprite(bool on);
    void SetActive(bool on) { isActive = on; }

    void Check() override {}
    void Refresh() override;

private:
    bool Spent() const { return isUsed && mode == UsageType::Once; }
};
