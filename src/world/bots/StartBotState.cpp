/*
 * Carries running state between a bot and this component: Write hands it to the bot at Start(),
 * Read copies it from the bot in each Update(), and None disables the component.
 */
#include "world/bots/StartBotState.h"

#include "platform/FieldCodecs.h"
#include "platform/Registry.h"
#include "world/bots/BotMove.h"

QX_COMPONENT(StartBotState) {
    r.field("bm", &StartBotState::bm)
        .field("mySpeed", &StartBotState::mySpeed)
        .field("arrowPress", &StartBotState::arrowPress)
        .field("state", &StartBotState::state)
        .method("SetState", &StartBotState::SetState);
}

void StartBotState::Start() {
    if (state == StartBotStateMode::Write) SetState();
    else if (state == StartBotStateMode::None) SetEnabled(false);
}

void StartBotState::Update() {
    // In Read mode without a bot the last copied values stay.
    if (state != StartBotStateMode::Read || !bm) return;
    mySpeed = {bm->mySpeed.x, bm->mySpeed.y};
    arrowPress = bm->arrowPress;
}

void StartBotState::SetState() {
    if (bm) bm->SetAllStates(this);
}

QX_FIELD_TYPE(StartBotStateMode);
