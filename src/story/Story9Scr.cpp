#include "story/Story9Scr.h"

#include <cmath>

#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/net/NetTypes.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "presentation/CameraFollowScr.h"
#include "story/StoryScr.h"
#include "world/ElevatorScr.h"
#include "world/MoveGO.h"

using StoryOnly::Story9Scr;

QX_COMPONENT(Story9Scr) {
    r.field("elevator", &Story9Scr::elevator)
        .field("cameraOffset", &Story9Scr::cameraOffset)
        .field("winDelay", &Story9Scr::winDelay)
        .method("GoEnd", &Story9Scr::GoEnd)
        .method("NextChapt", &Story9Scr::NextChapt);
}

namespace StoryOnly {

void Story9Scr::GoEnd() {
    // The lift leaves once: a second press on the way up changes nothing.
    if (IsInvoking("NextChapt")) return;
    ElevatorScr* lift = elevator ? elevator->GetComponent<ElevatorScr>() : nullptr;
    if (!lift) {
        qx::Log::Warning("Story9Scr: no lift to leave in");
        return;
    }
    lift->GoToNextLevel();
    const qx::Vector3 p = elevator->transform()->position();
    RideAlong(*lift, p);
    if (CameraFollowScr* cam = CameraFollowScr::instance.get())
        cam->moveToPlace(p.x + cameraOffset.x, p.y + cameraOffset.y);
    Invoke("NextChapt", winDelay);
}

void Story9Scr::RideAlong(ElevatorScr& lift, qx::Vector3 from) {
    // The car is moved step by step, which a standing body does not feel: the hero aboard is held
    // still and carried up as far and as fast as the car goes.
    PlayerGOscr* player = PlayerGOscr::instance.get();
    MoveGO* mover = lift.moveGo.get();
    if (!player || !player->hms || !mover || mover->PointCount() == 0 || mover->speed <= 0) return;
    const qx::Vector3* end = mover->Point(mover->PointCount() - 1);
    const float rise = end->y - from.y;
    HeroMoveScr* hero = player->hms.get();
    const qx::Vector3 at = hero->transform()->position();
    player->BlockHero();
    hero->SetGravityScale(0);
    hero->HardMoveToByTime({at.x, at.y + rise, at.z}, std::abs(rise) / mover->speed, nullptr);
}

void Story9Scr::NextChapt() {
    // The lift takes the hero away before any finish flag: the saved place moves on to the next
    // chapter here, as the finish would, so a continue does not start this chapter again.
    if (StoryScr* story = StoryScr::instance.get()) story->SaveStage(-1);
    if (GameScr* game = GameScr::instance.get()) game->Win(qx::kNoActor);
}

} // namespace StoryOnly
