#pragma once
#include <string>
#include <vector>

#include "logic/ISetter.h"
#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class BotMove;

// Sends one control signal to the bots it names and, when asked, to the local hero.
class AbilityActivator : public qx::Component, public ParameterHolder, public ISetter {
public:
    static constexpr int MAX_SIGNAL = 10;
    static constexpr int SENDER_MARK = 42; // how a bot tells this block's signals from others

    int type = 0;
    bool affectPlayer = false;
    std::vector<std::string> param;
    std::vector<qx::Ref<BotMove>> objects;
    // expression slots: 0 type, 1 affectPlayer

    void DoIt() override;

    std::vector<std::string> GetParameters() override { return {std::to_string(type)}; }
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;
    void Init() override;

private:
};
