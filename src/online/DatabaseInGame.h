#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

// Tells the web service, once, that the signed-in player has played someone else's floor for a
// minute, so the service can count plays.
class DatabaseInGame : public qx::Component {
public:
    static constexpr float PLAY_SECONDS = 60.f;

    void Start() override;
    void Post_PlayRegister();
};
