#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class BotMove;

// A small trigger inside the bot's body: anything solid reaching it crushes the bot.
class BotCoreScr : public qx::Component {
public:
    // Defence from which a bot cannot be crushed.
    static constexpr int UNCRUSHABLE = 100;

    qx::Ref<BotMove> bm;

    void OnTriggerEnter2D(qx::Collider2D* other) override;
};
