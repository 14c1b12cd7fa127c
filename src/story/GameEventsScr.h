#pragma once
#include "platform/Component.h"
#include "platform/Events.h"

// The scene's event hook: chapter scripts and world objects listen to the level's respawns and to
// a chapter continued from a save.
class GameEventsScr : public qx::Component {
public:
    qx::SceneEvent<> onRespawn;
    qx::SceneEvent<> onLoading;

    void Respawn() { onRespawn.Invoke(); }
    void Loading() { onLoading.Invoke(); }
};
