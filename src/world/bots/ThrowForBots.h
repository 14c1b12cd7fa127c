#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "world/bots/IPowerButton.h"

// A bot power that lets go of everything the bot carries, thrown with one velocity.
class ThrowForBots : public qx::Component, public IPowerButton {
public:
    qx::Ref<qx::GameObject> cargo;
    qx::Vector2 throwPower;

    void PowerStart() override;
    void PowerStop() override {}
    qx::Vector3 GetPos() override;

    void PutStuff(qx::GameObject* arg, qx::Vector3 locPos);
    int GetStuffCount() const;
};
