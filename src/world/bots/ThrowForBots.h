#pragma once
#include <utility>
#include <vector>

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
    void LateUpdate() override;

private:
    // What PutStuff loaded, with its place on the body: the holder stays where the bot was made, so
    // what was put on the bot is carried along with the body until it is thrown.
    std::vector<std::pair<qx::Ref<qx::GameObject>, qx::Vector3>> put;
};
