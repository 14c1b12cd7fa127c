/*
 * Applies a set of camera changes when the hero or a body enters a trigger area, and can reverse
 * them when the hero leaves. Start records the camera's present values, OnTriggerEnter2D sends the
 * new ones to CameraFollowScr and MyCameraScr, and OnTriggerExit2D sends the recorded ones. The
 * isActivate flag holds off repeated entries until the Deactive timer or an exit clears it.
 * Settings also arrive as string parameters, which expressions can then override.
 */
#include "presentation/CamZone.h"

#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "logic/ParameterSlots.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/CameraFollowScr.h"
#include "presentation/MyCameraScr.h"

using qx::Vector2;

QX_COMPONENT(CamZone) {
    r.field("refreshOnExit", &CamZone::refreshOnExit)
        .field("changeMargin", &CamZone::changeMargin)
        .field("changeAddCord", &CamZone::changeAddCord)
        .field("changeMinMax", &CamZone::changeMinMax)
        .field("changeSize", &CamZone::changeSize)
        .field("newMargin", &CamZone::newMargin)
        .field("newAddCord", &CamZone::newAddCord)
        .field("newMaxXandY", &CamZone::newMaxXandY)
        .field("newMinXandY", &CamZone::newMinXandY)
        .field("newSize", &CamZone::newSize)
        .field("newState", &CamZone::newState)
        .field("changeAddCord_speed", &CamZone::changeAddCord_speed)
        .field("speed", &CamZone::speed)
        .field("sizeSpeed", &CamZone::sizeSpeed)
        .field("forHero", &CamZone::forHero)
        .field("forBody", &CamZone::forBody)
        .field("noDeathRefresh", &CamZone::noDeathRefresh)
        .field("speedMode", &CamZone::speedMode)
        .field("exprs", &CamZone::exprs)
        .method("Deactive", &CamZone::Deactive);
}

// Null while no camera is registered, so callers check the result.
CameraFollowScr* CamZone::Camera() const {
    return CameraFollowScr::instance.get();
}

MyCameraScr* CamZone::View() const {
    return MyCameraScr::instance.get();
}

void CamZone::Awake() {
    // Only the editor shows the zone.
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}

// Taken once here and not on entry, so an exit brings back these values even if another zone has
// changed the camera in between.
void CamZone::Start() {
    if (CameraFollowScr* cam = Camera()) {
        oldMargin = cam->margin;
        oldAddCord = cam->addCords;
        oldMaxXandY = cam->maxXAndY;
        oldMinXandY = cam->minXAndY;
    }
    if (MyCameraScr* view = View()) oldSize = view->startWidth;
}

void CamZone::OnTriggerEnter2D(qx::Collider2D* other) {
    if (isActivate || !other) return;
    bool fires = (forHero && GameScr::forMe(other->gameObject(), true)) || (forBody && GameScr::forBody(other));
    if (!fires) return;
    CameraFollowScr* cam = Camera();
    if (!cam) return;
    isActivate = true;
    // Another entry within 0.3 s is ignored, unless an exit has cleared the flag first.
    Invoke("Deactive", REARM_TIME);
    if (changeAddCord) cam->changeAddCords(newAddCord, changeAddCord_speed);
    if (changeMargin) cam->ChangeMargin(newMargin, 0.1f);
    if (changeMinMax) {
        if (speedMode == 1) {
            // Already there: nothing to widen from.
            if (newMinXandY == cam->minXAndY && newMaxXandY == cam->maxXAndY) return;
            qx::Vector3 p = cam->transform()->position();
            // Shrinks the bounds to the camera's own point, so that the change below widens them
            // from there and the view does not jump. A camera at (3, 4) gets both corners at (3,
            // 4). Passing false keeps this passing state out of the restore values.
            cam->changeMinMax(p.x, p.x, p.y, p.y, false);
        }
        // Exactly 1000 means at once. Any other value is a rate, which BoundsChange reads as a
        // fraction per second in mode 0 and as units per second otherwise.
        if (speed != AT_ONCE)
            cam->ChangeMinMaxCordsCor(newMinXandY, newMaxXandY, speed, noDeathRefresh, speedMode);
        else
            cam->changeMinMax(newMinXandY.x, newMaxXandY.x, newMinXandY.y, newMaxXandY.y, noDeathRefresh);
    }
    if (changeSize)
        if (MyCameraScr* view = View()) {
            view->fixWidth = newSize;
            view->CorchangeSize(newSize, sizeSpeed);
        }
    // A negative value, the default, leaves the camera's state and speed alone.
    if (newState >= 0) cam->setState(newState, 8.f);
}

void CamZone::OnTriggerExit2D(qx::Collider2D* other) {
    // Only the hero's exit counts, even where a body is allowed to set the zone off.
    if (!refreshOnExit || !other || !GameScr::forMe(other->gameObject(), true)) return;
    CameraFollowScr* cam = Camera();
    if (!cam) return;
    // Cleared without waiting for the timer, so the hero can set the zone off again straight away.
    isActivate = false;
    if (changeAddCord) cam->changeAddCords(oldAddCord, changeAddCord_speed);
    if (changeMargin) cam->ChangeMargin(oldMargin, 0.1f);
    // Stops the running bounds change, glides back to the target and puts the old bounds in place.
    if (changeMinMax) cam->changeMinMax(oldMinXandY, oldMaxXandY, 0.f, 2);
    if (changeSize)
        if (MyCameraScr* view = View()) view->CorchangeSize(oldSize, sizeSpeed);
}

// The order is min x, max x, min y, max y, and SetParameters reads the same positions, so change
// both together. When bounds and width are both on, the bounds are the ones written.
std::vector<std::string> CamZone::GetParameters() {
    if (changeMinMax)
        return {"0",
                MyFunc::ToString(newMinXandY.x),
                MyFunc::ToString(newMaxXandY.x),
                MyFunc::ToString(newMinXandY.y),
                MyFunc::ToString(newMaxXandY.y),
                MyFunc::ToString(speed),
                MyFunc::ToString(forHero),
                MyFunc::ToString(forBody)};
    return {"1", MyFunc::ToString(newSize), MyFunc::ToString(sizeSpeed)};
}

void CamZone::SetParameters(std::vector<std::string> par, int) {
    // A short list is allowed: positions past its end keep the current values, and an empty list
    // gives mode -1, which goes straight to the expressions.
    auto has = [&](size_t i) { return i < par.size(); };
    int mode = has(0) ? MyFunc::ToInt(par[0]) : -1;
    if (mode == 0) {
        changeMinMax = true;
        if (has(1)) newMinXandY.x = MyFunc::ToFloat(par[1]);
        if (has(2)) newMaxXandY.x = MyFunc::ToFloat(par[2]);
        if (has(3)) newMinXandY.y = MyFunc::ToFloat(par[3]);
        if (has(4)) newMaxXandY.y = MyFunc::ToFloat(par[4]);
        if (has(5)) speed = MyFunc::ToFloat(par[5]);
        if (has(6)) forHero = MyFunc::ToBool(par[6]);
        if (has(7)) forBody = MyFunc::ToBool(par[7]);
    } else if (mode == 1) {
        changeSize = true;
        if (has(1)) newSize = MyFunc::ToFloat(par[1]);
        if (has(2)) sizeSpeed = MyFunc::ToFloat(par[2]);
    }
    // Runs last so that expressions win over the constants just read.
    ReplaceConstantsWithExpressions();
}

void CamZone::ReplaceConstantsWithExpressions() {
    // Expression 0 decides whether the zone's expressions count at all.
    auto mode = ParameterSlots::Evaluate(exprs, 0, *this);
    // Without a mode expression the constants stand, whatever the other slots hold.
    if (!mode) return;
    auto value = [&](size_t slot) { return ParameterSlots::Evaluate(exprs, slot, *this); };
    switch (MyFunc::DoubleToInt(*mode)) {
    case 1:
        // Neither mode switches the other off: a zone may change both bounds and width.
        changeSize = true;
        if (auto v = value(1)) newSize = static_cast<float>(*v);
        if (auto v = value(2)) sizeSpeed = static_cast<float>(*v);
        break;
    case 0: {
        changeMinMax = true;
        auto maxX = value(2), maxY = value(4);
        // A corner changes only when both of its expressions give a value: slot 2 giving 30 with
        // nothing in slot 4 leaves the old corner whole. The remaining slots are taken one by one.
        if (maxX && maxY) newMaxXandY = {static_cast<float>(*maxX), static_cast<float>(*maxY)};
        auto minX = value(1), minY = value(3);
        if (minX && minY) newMinXandY = {static_cast<float>(*minX), static_cast<float>(*minY)};
        if (auto v = value(5)) speed = static_cast<float>(*v);
        if (auto v = value(6)) forHero = *v != 0;
        if (auto v = value(7)) forBody = *v != 0;
        break;
    }
    default:
        break;
    }
}
