/*
 * Finds the level's events through GameScr, null without a controller.
 */
#include "story/RespawnHook.h"

#include "gameplay/GameScr.h"

GameEventsScr* RespawnHook::LevelEvents() {
    GameScr* gs = GameScr::instance.get();
    return gs ? gs->GetGameEvents() : nullptr;
}
