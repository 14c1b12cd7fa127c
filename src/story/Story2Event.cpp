/*
 * Sends the robot's shift tile to a new place by writing only its newPos; with no robot or no tile
 * on it, a warning is logged and nothing changes.
 */
#include "story/Story2Event.h"

#include "platform/FieldCodecs.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "world/ShiftTileScr.h"

QX_COMPONENT(Story2Event) {
    r.field("robot1", &Story2Event::robot1)
        .field("passPos", &Story2Event::passPos)
        .method("PassByRobot", &Story2Event::PassByRobot);
}

void Story2Event::PassByRobot() {
    ShiftTileScr* tile = robot1 ? robot1->GetComponent<ShiftTileScr>() : nullptr;
    if (!tile) {
        qx::Log::Warning("Story2Event: robot1 has no shift tile");
        return;
    }
    tile->newPos = passPos;
}
