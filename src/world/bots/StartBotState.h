#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class BotMove;

enum class StartBotStateMode { None = 0, Write = 1, Read = 2 };

// A bot's recorded running state: Read copies it from the bot every frame so a designer can
// paste it into a Write component, which puts it on the bot at start and after every restart.
class StartBotState : public qx::Component {
public:
    qx::Ref<BotMove> bm;
    qx::Vector2 mySpeed;
    qx::Vector3 arrowPress;
    StartBotStateMode state = StartBotStateMode::None;

    void Start() override;
    void Update() override;
    void SetState();
};
