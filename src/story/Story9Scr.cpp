#include "story/Story9Scr.h"

#include "gameplay/GameScr.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/net/NetTypes.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "presentation/CameraFollowScr.h"
#include "world/ElevatorScr.h"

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
    if (CameraFollowScr* cam = CameraFollowScr::instance.get())
        cam->moveToPlace(p.x + cameraOffset.x, p.y + cameraOffset.y);
    Invoke("NextChapt", winDelay);
}

void Story9Scr::NextChapt() {
    if (GameScr* game = GameScr::instance.get()) game->Win(qx::kNoActor);
}

} // namespace StoryOnly
