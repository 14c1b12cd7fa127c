/*
 * Declares the dash as a power button that BotMove can start without knowing its kind.
 */
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "world/bots/IPowerButton.h"

namespace qx {
class AudioSource;
}
class BotMove;

// The bot's dash power.
class DashForBot : public qx::Component, public IPowerButton {
public:
    qx::Ref<qx::AudioSource> aus;
    qx::Ref<qx::GameObject> dashAnim;
    qx::Ref<BotMove> bm;

    void Awake() override;
    void PowerStart() override;
    // Releasing the button does nothing, because the dash ends on BotMove's own timer.
    void PowerStop() override {}
    qx::Vector3 GetPos() override;
};
