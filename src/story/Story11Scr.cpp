/*
 * Sends each of two shifted tiles back to its stored start position when its button is clicked,
 * with a short glitch wall at the place it leaves and another at the place it returns to.
 */
#include "story/Story11Scr.h"

#include "platform/Engine.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "world/GlitchWall.h"
#include "world/ShiftTileScr.h"

using namespace qx;
using StoryOnly::Story11Scr;

QX_COMPONENT(Story11Scr) {
    r.field("sts", &Story11Scr::sts)
        .field("sts2", &Story11Scr::sts2)
        .field("startPos", &Story11Scr::startPos)
        .field("startPos2", &Story11Scr::startPos2)
        .field("gw", &Story11Scr::gw)
        .field("farEnough2", &Story11Scr::farEnough2)
        .method("ClickRedButton", &Story11Scr::ClickRedButton)
        .method("ClickRedButton2", &Story11Scr::ClickRedButton2);
}

namespace {
constexpr float kWallTime = 0.3f;
// Compared with a squared length, so it means a distance of 0.00001.
constexpr float kAtHome = 1e-10f;
} // namespace

// Null without a prototype or when the copy has no GlitchWall; callers then skip the effect but
// still move the tile.
GlitchWall* Story11Scr::MakeWall() {
    GameObject* proto = gw.get();
    if (!proto) return nullptr;
    GameObject* copy = Instantiate(proto);
    copy->SetActive(true);
    return copy->GetComponent<GlitchWall>();
}

void Story11Scr::ClickRedButton() {
    ShiftTileScr* tile = sts.get();
    if (!tile) return;
    const Vector3 at = tile->transform()->position();
    // A tile already at home gets no walls and no move.
    if ((at - startPos).sqrMagnitude() < kAtHome) return;
    if (GlitchWall* w = MakeWall()) w->StartPos(at, kWallTime, true, false);
    if (GlitchWall* w = MakeWall()) w->StartPosRevert(startPos, kWallTime, true);
    // Moved last; the walls use the position read before the move.
    tile->SetPosition(startPos);
}

void Story11Scr::ClickRedButton2() {
    ShiftTileScr* tile = sts2.get();
    if (!tile) return;
    const Vector3 at = tile->transform()->position();
    // This tile has its own tolerance, a plain distance: nearer than farEnough2 to its start, it
    // stays put.
    if ((at - startPos2).magnitude() < farEnough2) return;
    if (GlitchWall* w = MakeWall()) w->Set(at, Vector2{3, 2}, kWallTime, true, false);
    if (GlitchWall* w = MakeWall()) w->Set(startPos2, Vector2{3, 2}, kWallTime, true, false);
    tile->SetPosition(startPos2);
}
