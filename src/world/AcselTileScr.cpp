/*
 * Each physics step turns the device's tilt into a push on the parent shift tile through the base
 * class. No push is sent, not even a zero one, while the hero is missing or dead, the shift tile
 * is missing or blocked, or the piece is out of view. The axis type removes one component, and the
 * edge of the view removes whatever would carry the piece further out.
 */
#include "world/AcselTileScr.h"

#include <algorithm>
#include <cmath>

#include "gameplay/PlayerGOscr.h"
#include "platform/Input.h"
#include "platform/Registry.h"
#include "presentation/CameraFollowScr.h"
#include "world/ShiftTileScr.h"

QX_COMPONENT(AcselTileScr) {
    r.base<AxisTileScr>();
}

namespace {
constexpr float kEdge = 0.6f;
}

void AcselTileScr::FixedUpdate() {
    const PlayerGOscr* player = PlayerGOscr::instance.get();
    const CameraFollowScr* view = CameraFollowScr::instance.get();
    if (!player || player->isDead || !sts || sts->isBlock || !view) return;
    const qx::Vector3 at = transform()->position();
    if (!view->InCamera(at)) return;
    const qx::Vector3 a = qx::Input::acceleration();
    // Sideways tilt is doubled and clamped: 0.3 gives 0.6, while 0.7 gives 1.4 and becomes 1.
    acsVec = {std::clamp(2 * a.x, -1.f, 1.f), a.y, a.z};
    const qx::Vector3 centre = view->transform()->position();
    if (type == 2) {
        acsVec.x = 0;
    } else {
        if (type == 1) acsVec.y = 0;
        const bool towardSide = (acsVec.x < 0 && at.x < centre.x) || (acsVec.x > 0 && at.x > centre.x);
        // Only outward movement is dropped, so a piece at the edge can still slide back toward the
        // centre.
        if (towardSide && !view->InCameraX(at, kEdge)) acsVec.x = 0;
    }
    const bool towardEnd = (acsVec.y < 0 && at.y < centre.y) || (acsVec.y > 0 && at.y > centre.y);
    if (towardEnd && !view->InCameraY(at, kEdge)) acsVec.y = 0;
    Push(acsVec.x, acsVec.y);
}

void AcselTileScr::ReplaceConstantsWithExpressions() {
    if (auto v = ParameterSlots::Value(exprs, 0, *this, reported)) setType(static_cast<float>(std::trunc(*v)));
    ParameterSlots::SlotFloat(exprs, 1, *this, reported, speed);
}
