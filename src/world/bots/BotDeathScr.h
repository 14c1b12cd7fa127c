#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class BotType;

// The pieces a bot scatters into when it dies, tinted by its body colour.
class BotDeathScr : public qx::Component {
public:
    bool isInit = false;
    std::vector<qx::Vector3> poss;
    qx::Ref<BotType> botType;
    qx::Color addColor = qx::Color::white();

    void Show();
    void Refresh();
    void Init();
    void Hide();
};
