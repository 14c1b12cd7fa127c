#pragma once
#include "platform/Component.h"
#include "platform/Events.h"

// The scene's event hook: chapter scripts and world objects listen to the level's respawns (fired
// before the hero is moved back), to a chapter continued from a save and to the player leaving.
class GameEventsScr : public qx::Component {
public:
    qx::SceneEvent<> onRespawn;
    qx::SceneEvent<> onLoading;
    qx::SceneEvent<> onExit;

    void Respawn() { onRespawn.Invoke(); }
    void Loading() { onLoading.Invoke(); }
    void Exit() { onExit.Invoke(); }
};
