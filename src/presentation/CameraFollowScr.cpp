/*
 * Moves the camera each late frame according to a state number: 0 travels to newPlace, 1 tracks
 * the target within a margin and bounds, and 2 glides to the target and then passes into 1.
 * Methods such as moveToPlace and FollowToNewTarget choose the state, while coroutines ease the
 * bounds, margin and offset that tracking reads. Width easing and shake run after the movement in
 * the same frame. The old* fields hold the values that both refresh overloads return to. Listed
 * camera targets compete by id, and FindNewTarget falls back on the local hero.
 */
#include "presentation/CameraFollowScr.h"

#include <algorithm>
#include <string>

#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "presentation/MyCameraScr.h"

using qx::Vector2;
using qx::Vector3;

QX_COMPONENT(CameraFollowScr) {
    r.field("target", &CameraFollowScr::target)
        .field("speed", &CameraFollowScr::speed)
        .field("newPlace", &CameraFollowScr::newPlace)
        .field("move", &CameraFollowScr::move)
        .field("state", &CameraFollowScr::state)
        .field("moveType", &CameraFollowScr::moveType)
        .field("isAcs", &CameraFollowScr::isAcs)
        .field("minMaxAcs", &CameraFollowScr::minMaxAcs)
        .field("margin", &CameraFollowScr::margin)
        .field("minXAndY", &CameraFollowScr::minXAndY)
        .field("maxXAndY", &CameraFollowScr::maxXAndY)
        .field("addCords", &CameraFollowScr::addCords)
        .field("addToMinXAndY", &CameraFollowScr::addToMinXAndY)
        .field("addToMaxXAndY", &CameraFollowScr::addToMaxXAndY)
        .field("vec", &CameraFollowScr::vec)
        .field("vec2", &CameraFollowScr::vec2)
        .field("camwid", &CameraFollowScr::camwid)
        .field("newwid", &CameraFollowScr::newwid)
        .field("cwspd", &CameraFollowScr::cwspd)
        .field("oldaddCords", &CameraFollowScr::oldaddCords)
        .field("oldminMaxAcs", &CameraFollowScr::oldminMaxAcs)
        .field("oldmaxXAndY", &CameraFollowScr::oldmaxXAndY)
        .field("oldminXAndY", &CameraFollowScr::oldminXAndY)
        .field("oldMargin", &CameraFollowScr::oldMargin)
        .field("startPosForMove", &CameraFollowScr::startPosForMove)
        .field("moveToTargetSpeed", &CameraFollowScr::moveToTargetSpeed)
        .field("timeComeToTarget", &CameraFollowScr::timeComeToTarget)
        .field("timerCount_shelf", &CameraFollowScr::timerCount_shelf)
        .field("firstLaunch", &CameraFollowScr::firstLaunch)
        .field("shakeCadr", &CameraFollowScr::shakeCadr)
        .field("shakeDeltaSpd", &CameraFollowScr::shakeDeltaSpd)
        .field("shakePosVec", &CameraFollowScr::shakePosVec)
        .field("shakeAngVec", &CameraFollowScr::shakeAngVec)
        .field("shakeAngSpd", &CameraFollowScr::shakeAngSpd)
        .field("shakeTime", &CameraFollowScr::shakeTime)
        .field("shakeAngle", &CameraFollowScr::shakeAngle)
        .field("shakeDelta", &CameraFollowScr::shakeDelta)
        .field("ssi", &CameraFollowScr::ssi)
        .field("cff", &CameraFollowScr::cff)
        .field("nctList", &CameraFollowScr::nctList)
        .method("setstateinv", &CameraFollowScr::setstateinv)
        .method("cf", &CameraFollowScr::cf)
        .method("Stop", &CameraFollowScr::Stop)
        .method("free", &CameraFollowScr::free)
        .method("toPlayer", &CameraFollowScr::toPlayer)
        .method("freezX", &CameraFollowScr::freezX)
        .method("freezY", &CameraFollowScr::freezY)
        .method("setState", &CameraFollowScr::setState)
        .method("SetState", &CameraFollowScr::SetState)
        .method("setPlace", &CameraFollowScr::setPlace)
        .method("shift", &CameraFollowScr::shift)
        .method("MoveToDirection", &CameraFollowScr::MoveToDirection)
        .method("changeScale", &CameraFollowScr::changeScale)
        .method("setScale", &CameraFollowScr::setScale)
        .method("startShake", &CameraFollowScr::startShake)
        .method("comeAndFollow",
                static_cast<void (CameraFollowScr::*)(float)>(&CameraFollowScr::comeAndFollow))
        .method("moveToPlace",
                static_cast<void (CameraFollowScr::*)(float, float, float)>(&CameraFollowScr::moveToPlace))
        .method("refresh", static_cast<void (CameraFollowScr::*)()>(&CameraFollowScr::refresh));
}

namespace {

// The limit is on the squared distance, so points closer than about 0.00001 units count as equal.
bool Same(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}
bool Same(Vector2 a, Vector2 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}

// Below the lower limit gives it, otherwise above the upper gives that one: with crossed limits a
// value at or above the lower one lands on the upper one.
float ClampLowerFirst(float v, float lo, float hi) {
    // With lo 5 and hi 3, a value of 4 gives 5 and a value of 6 gives 3.
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

// Upper limit first, then the lower one, so the lower wins when the two cross.
float ClampLowerWins(float v, float lo, float hi) {
    // With lo 5 and hi 3, both 4 and 6 give 5.
    return std::max(std::min(v, hi), lo);
}

float MoveTowards(float cur, float goal, float step) {
    // Returns the goal itself rather than a sum close to it, which lets EaseWidth stop on an exact
    // comparison and rules out overshoot.
    if (std::fabs(goal - cur) <= step) return goal;
    return cur + (goal > cur ? step : -step);
}

} // namespace

MyCameraScr* CameraFollowScr::Mcs() {
    // Looked up on first use and again as long as it is missing; callers check for null.
    if (!mcs) mcs = GetComponent<MyCameraScr>();
    return mcs.get();
}

void CameraFollowScr::Awake() {
    instance = this;
    // The on-screen tests of the foundation centre on the play camera.
    MyFunc::cameraPosition = [] {
        // Reads instance at call time instead of capturing this, so a camera that takes over later
        // is the one asked. With none left the answer is the zero vector.
        CameraFollowScr* c = instance.get();
        return c ? c->getPos() : Vector3{};
    };
    tr = transform();
    // Starting newPlace here also gives it the camera's depth, which moveToPlace and setPlace
    // leave untouched.
    vec = newPlace = transform()->position();
    // Both widths start equal, so EaseWidth has nothing to do at first.
    if (MyCameraScr* m = Mcs()) camwid = newwid = m->needWidth;
    shakePosVec = transform()->position();
}

void CameraFollowScr::Start() {
    // The restore values are whatever the fields hold now, so anything set before Start counts as
    // the original.
    oldMargin = margin;
    oldminXAndY = minXAndY;
    oldmaxXAndY = maxXAndY;
    oldaddCords = addCords;
    oldminMaxAcs = minMaxAcs;
}

void CameraFollowScr::OnDestroy() {
    // Only the current instance removes the hook; an older camera destroyed late must not take it
    // from its successor.
    if (instance.Raw() == this) MyFunc::cameraPosition = nullptr;
}

// ---------------------------------------------------------------- per frame

void CameraFollowScr::LateUpdate() {
    float dt = qx::Time::deltaTime;
    switch (state) {
    case 0:
        if (move) {
            Vector3 p = Vector3::MoveTowards(transform()->position(), newPlace, speed * dt);
            transform()->SetPosition(p);
            // Arriving ends the trip but keeps state 0, so the camera then rests until something
            // sets move again.
            if (Same(p, newPlace)) move = false;
        }
        break;
    case 1:
        // Nothing to follow: the frame ends here, the width and the shake wait too.
        if (!target) return;
        toPlayer();
        break;
    case 2:
        // A glide needs its target just as tracking does.
        if (!target) return;
        Glide(dt);
        break;
    default:
        break;
    }
    // Both run after the movement because Shake reads the position that was just set. In a state
    // above 2 the camera stands still, yet these two go on.
    EaseWidth(dt);
    Shake(dt);
}

// Offset first, then dead zone, then bounds, so the bounds have the last word. Camera x 5, target
// 10, offset 2 and margin 3 give 12, then 9; an upper bound of 8 makes it 8. The camera's depth is
// kept.
void CameraFollowScr::toPlayer() {
    if (!target) return;
    Vector3 pos = transform()->position();
    Vector3 t = target->position() + Vector3(addCords);
    Vector3 p = LetMargin(pos, t, margin);
    // The addTo values shift the limits for tracking without changing the base bounds.
    Vector2 lo = minXAndY + addToMinXAndY, hi = maxXAndY + addToMaxXAndY;
    p.x = ClampLowerWins(p.x, lo.x, hi.x);
    p.y = ClampLowerWins(p.y, lo.y, hi.y);
    vec2 = p;
    transform()->SetPosition({p.x, p.y, pos.z});
}

// Aims at the target's own position within the base bounds; the offset, the margin and the addTo
// values come in once tracking takes over. The goal's depth is fixed at -10, so a glide brings the
// camera's depth there too.
void CameraFollowScr::Glide(float dt) {
    Vector3 tp = target->position();
    Vector3 goal{ClampLowerWins(tp.x, minXAndY.x, maxXAndY.x), ClampLowerWins(tp.y, minXAndY.y, maxXAndY.y),
                 -10.f};
    // Keeps newPlace in step with the glide, since moveToPlace compares against it to decide
    // whether there is anywhere to go.
    newPlace = goal;
    Vector3 pos = transform()->position();
    Vector3 next = pos;
    switch (moveType) {
    case 0:
        // This clock is not reset between glides: once a second of them has passed, later ones
        // land at once.
        timerCount_shelf += dt;
        // Goes from the current position, not from a fixed start: with the clock at 0.5, half of
        // the remaining way is covered in this frame.
        next = Vector3::Lerp(pos, goal, qx::Mathf::Clamp01(timerCount_shelf));
        break;
    case 1:
        next = Vector3::MoveTowards(pos, goal, moveToTargetSpeed * dt);
        break;
    case 2:
        // A time of zero lands at once and avoids the division below.
        if (timeComeToTarget == 0.f) {
            next = goal;
        } else {
            // Here the clock counts the fraction of the trip: 2 s and a frame of 0.02 s add 0.01.
            // FollowToNewTarget resets it and stores the start point for this mode.
            timerCount_shelf += dt / timeComeToTarget;
            qx::Log::Debug(MyFunc::ToString(timeComeToTarget));
            next = Vector3::Lerp(startPosForMove, goal, qx::Mathf::Clamp01(timerCount_shelf));
        }
        break;
    default:
        break;
    }
    // Compares the position from before this frame's step, so tracking begins on the frame after
    // the landing.
    if (Same(pos, goal))
        state = 1;
    else
        transform()->SetPosition(next);
}

void CameraFollowScr::EaseWidth(float dt) {
    if (camwid == newwid) return;
    camwid = MoveTowards(camwid, newwid, cwspd * dt);
    // The width moves on even without a main camera; only the picture waits.
    if (qx::Camera* cam = qx::Camera::main()) cam->orthographicSize = MyCameraScr::OrthographicFor(camwid);
}

void CameraFollowScr::Shake(float dt) {
    if (shakeTime <= 0.f) return;
    shakeTime -= dt;
    // Worked out once so that the last frame can straighten the rotation and settle the position.
    bool over = shakeTime <= 0.f;
    if (shakeAngle != 0.f) {
        shakeAngVec.z = MyFunc::swing(shakeAngVec.z, -shakeAngle, shakeAngle, shakeAngSpd);
        transform()->SetEulerAngles(over ? Vector3{} : shakeAngVec);
    }
    shakePosVec = transform()->position();
    if (shakeDelta != 0.f) {
        ++shakeCadr;
        // With shakeDeltaSpd 2 the counter passes the limit on every third frame, so two frames go
        // by between jitters.
        if (shakeCadr > shakeDeltaSpd) {
            float dx = qx::Random::Range(-shakeDelta, shakeDelta);
            float dy = qx::Random::Range(-shakeDelta, shakeDelta);
            transform()->SetPosition(shakePosVec + Vector3(dx, dy, 0));
            shakeCadr = 0;
        }
    }
    // Takes away a jitter added in this same last frame.
    if (over) transform()->SetPosition(shakePosVec);
}

// ---------------------------------------------------------------- follow state and target

void CameraFollowScr::setTarget(qx::Transform* newTarget, bool keepCameraTarget) {
    // A missing target does not use up the jump: the first real one still lands inside the bounds.
    if (firstLaunch && newTarget) {
        // The first real target moves the camera at once to the nearest point within the bounds
        // and keeps the current state. This happens even if the check below then keeps another
        // target.
        Vector3 p = newTarget->position();
        Vector2 lo = minXAndY + addToMinXAndY, hi = maxXAndY + addToMaxXAndY;
        setPlace(ClampLowerFirst(p.x, lo.x, hi.x), ClampLowerFirst(p.y, lo.y, hi.y), state);
        firstLaunch = false;
    }
    if (keepCameraTarget && target) {
        // The present target stays only while its object is active and carries an ICameraTarget;
        // otherwise the new one replaces it.
        qx::GameObject* go = target->gameObject();
        if (go->activeInHierarchy() && go->GetComponent<ICameraTarget>()) return;
    }
    target = newTarget;
}

void CameraFollowScr::setState(int newState, float newSpeed) {
    qx::Log::Debug("camera set state " + std::to_string(newState));
    speed = newSpeed;
    state = newState;
}

void CameraFollowScr::SetState(int newState, float seconds) {
    // There is one slot for the pending state, so a second call overwrites the state stored by the
    // first.
    ssi = newState;
    Invoke("setstateinv", seconds);
}

// Sets no glide mode and no clock, so the glide runs with the moveType left from before.
void CameraFollowScr::comeAndFollow(float newSpeed) {
    speed = newSpeed;
    state = 2;
}

void CameraFollowScr::comeAndFollow(float newSpeed, float seconds) {
    // cf reads this single field when it fires, so two delayed calls in a row both end up with the
    // later speed.
    cff = newSpeed;
    Invoke("cf", seconds);
}

void CameraFollowScr::cf() {
    state = 2;
    speed = cff;
}

void CameraFollowScr::moveToPlace(float x, float y, float newSpeed) {
    // A repeated destination changes nothing at all here, neither state nor speed. The overload
    // without a speed sets state 0 even then.
    if (x == newPlace.x && y == newPlace.y) return;
    state = 0;
    speed = newSpeed;
    move = true;
    newPlace.x = x;
    newPlace.y = y;
}

void CameraFollowScr::moveToPlace(float x, float y) {
    state = 0;
    if (x == newPlace.x && y == newPlace.y) return;
    newPlace.x = x;
    newPlace.y = y;
    move = true;
}

void CameraFollowScr::MoveToDirection(Vector2 offset, float newSpeed) {
    // Zero means that the current speed is kept.
    if (newSpeed != 0.f) speed = newSpeed;
    state = 0;
    move = true;
    Vector3 p = transform()->position();
    // Measured from where the camera is now, not from an earlier destination, so calls made during
    // a trip do not add up.
    newPlace.x = p.x + offset.x;
    newPlace.y = p.y + offset.y;
}

// Jumps without easing. newPlace gets the plain coordinates, while the camera itself may also get
// the isAcs share: vec.x 10 with minMaxAcs.x 0.1 puts it 1 unit further on.
void CameraFollowScr::setPlace(float x, float y, int newState) {
    state = newState;
    newPlace.x = x;
    newPlace.y = y;
    Vector3 p{x, y, newPlace.z};
    if (isAcs) p += Vector3(vec.x * minMaxAcs.x, vec.y * minMaxAcs.y, 0);
    transform()->SetPosition(p);
}

void CameraFollowScr::shift(float dx, float dy, int newState) {
    Vector3 p = transform()->position();
    setPlace(p.x + dx, p.y + dy, newState);
}

// ---------------------------------------------------------------- camera targets

void CameraFollowScr::FollowToNewTarget(qx::Transform* newTarget, int glideMode, float glideSpeed) {
    moveType = glideMode;
    if (glideMode == 2) {
        timeComeToTarget = glideSpeed;
        timerCount_shelf = 0.f;
        startPosForMove = transform()->position();
    } else if (glideMode == 1) {
        moveToTargetSpeed = glideSpeed;
    }
    // Comes before setTarget because a first-launch jump passes the current state on to setPlace
    // and would otherwise keep the old one.
    setState(2, 8.f);
    setTarget(newTarget, false);
}

void CameraFollowScr::AddToListOfTargets(ICameraTarget* cameraTarget) {
    // Entries are not checked for duplicates. FindNewTarget skips those whose reference has become
    // null.
    nctList.emplace_back(cameraTarget);
}

void CameraFollowScr::ChouseNewTarget(ICameraTarget* cameraTarget) {
    if (MyFunc::IsReallyNull(cameraTarget)) return;
    CameraTargetInfo info = cameraTarget->GetCameraTargetInfo();
    // No dead zone for a special target, so tracking keeps to it exactly; FindNewTarget gives the
    // margin back when it returns to the hero.
    margin = Vector2{};
    FollowToNewTarget(cameraTarget->GetCameraTargetTransform(), info.moveType, info.speed);
    if (info.changeSize) {
        if (MyCameraScr* m = Mcs()) {
            m->fixWidth = info.newSize;
            m->CorchangeSize(info.newSize, info.sizeSpeed);
        }
    }
    // The speed here is the 8 that FollowToNewTarget has just set, not the target's own speed, so
    // the offset takes about an eighth of a second.
    if (info.changeAddCords) changeAddCords(info.newAddCodrds, speed);
}

void CameraFollowScr::FindNewTarget(ICameraTarget* oldTarget) {
    qx::Ref<ICameraTarget> old(oldTarget);
    ICameraTarget* best = nullptr;
    // Starting at -1 means that negative ids are never chosen. The comparison is strict, so with
    // ids 3, 5 and 5 the first 5 wins.
    int bestId = -1;
    for (auto& entry : nctList) {
        ICameraTarget* candidate = entry.get();
        if (!candidate) continue;
        int id = candidate->GetCameraTargetInfo().id;
        if (id > bestId) {
            best = candidate;
            bestId = id;
        }
    }
    if (best) {
        ChouseNewTarget(best);
        return;
    }
    qx::Transform* hero = localHero ? localHero() : nullptr;
    // With no target and no hero the camera keeps its state, target and margin.
    if (!hero) return;
    margin = oldMargin;
    // With no earlier target to leave, tracking starts at once; otherwise the camera glides back
    // to the hero.
    if (!old) {
        setState(1, 8.f);
        setTarget(hero, false);
        if (MyCameraScr* m = Mcs()) m->refresh();
        return;
    }
    CameraTargetInfo info = old->GetCameraTargetInfo();
    // A strongChange target keeps its view settings when the camera goes back to the hero.
    if (!info.strongChange)
        if (MyCameraScr* m = Mcs()) m->refresh();
    setState(2, info.speed);
    setTarget(hero, false);
}

// ---------------------------------------------------------------- bounds, dead zone and offset

void CameraFollowScr::StopBoundEases() {
    // Covers the eases that write the bounds. Held ones never finish, so one left running would
    // overwrite new bounds on its next step. Margin and addTo eases are left alone.
    StopCoroutine(corChangeMinMax);
    for (Held h : {kMin, kMax, kMinMaxX, kMinMaxY})
        StopCoroutine(heldEases[h]);
}

void CameraFollowScr::changeMinMax(float minX, float maxX, float minY, float maxY, bool asRestore) {
    qx::Log::Debug("changeMinMax1" + MyFunc::ToString(minX));
    minXAndY = {minX, minY};
    maxXAndY = {maxX, maxY};
    // Without asRestore the change is temporary, and a later refresh goes back to the earlier
    // bounds.
    if (asRestore) {
        oldminXAndY = minXAndY;
        oldmaxXAndY = maxXAndY;
    }
    StopBoundEases();
}

void CameraFollowScr::changeMinMax(Vector2 lowerLeft, Vector2 upperRight, float /*unusedSpeed*/,
                                   int newState) {
    StopCoroutine(corChangeMinMax);
    minXAndY = lowerLeft;
    maxXAndY = upperRight;
    // Set together with the bounds: in state 1 the next frame would clamp the camera into them at
    // once, whereas state 2 glides there.
    state = newState;
}

void CameraFollowScr::ChangeMinMaxCordsCor(Vector2 lowerLeft, Vector2 upperRight, float changeSpeed,
                                           bool asRestore, int moveMode) {
    // The restore values become the bounds being moved to, as with the at-once change: a reset on a
    // hit or a death must come back to them, not to the bounds this change leaves behind.
    if (asRestore) {
        oldminXAndY = lowerLeft;
        oldmaxXAndY = upperRight;
    }
    // Two of these would write the same corners in turn, so the older one goes first.
    StopCoroutine(corChangeMinMax);
    corChangeMinMax = StartCoroutine(BoundsChange(lowerLeft, upperRight, changeSpeed, moveMode));
}

void CameraFollowScr::changeMinCords(Vector2 lowerLeft, float easeSpeed) {
    // Starts from the camera's position, not from the old limit. With the camera at 20 and a goal
    // of 10, the limit begins at 20 and moves away to 10, so it never pushes the camera.
    StartHeld(kMin, transform()->position(), lowerLeft, easeSpeed);
}

void CameraFollowScr::changeMaxCords(Vector2 upperRight, float easeSpeed) {
    StartHeld(kMax, transform()->position(), upperRight, easeSpeed);
}

void CameraFollowScr::ChangeMinMaxXCords(Vector2 minAndMaxX, float easeSpeed) {
    // The pair holds the minimum in x and the maximum in y, and WriteHeld unpacks it the same way.
    StartHeld(kMinMaxX, {minXAndY.x, maxXAndY.x}, minAndMaxX, easeSpeed);
}

void CameraFollowScr::ChangeMinMaxYCords(Vector2 minAndMaxY, float easeSpeed) {
    StartHeld(kMinMaxY, {minXAndY.y, maxXAndY.y}, minAndMaxY, easeSpeed);
}

void CameraFollowScr::ChangeMargin(Vector2 deadZone, float easeSpeed) {
    StartHeld(kMargin, margin, deadZone, easeSpeed);
}

// Starts from the offset as it stands at the call, even in the middle of another ease.
void CameraFollowScr::changeAddCords(Vector2 offset, float easeSpeed) {
    // Offset eases end, so an older one may speak again after a newer one is done: all are kept.
    StartCoroutine(OffsetEase(addCords, offset, easeSpeed));
}

void CameraFollowScr::SetAddToMinXAndY(Vector2 offset, float easeSpeed) {
    // At speed 0 an ease would stay on its start value for good, so the offset is set directly.
    if (easeSpeed != 0.f)
        StartHeld(kAddToMin, addToMinXAndY, offset, easeSpeed);
    else
        addToMinXAndY = offset;
}

void CameraFollowScr::SetAddToMaxXAndY(Vector2 offset, float easeSpeed) {
    if (easeSpeed != 0.f)
        StartHeld(kAddToMax, addToMaxXAndY, offset, easeSpeed);
    else
        addToMaxXAndY = offset;
}

void CameraFollowScr::freezX() {
    float x = transform()->position().x;
    // Equal limits pin tracking to this x, apart from any addTo shift. The restore values are not
    // touched, so refresh frees the camera again.
    minXAndY.x = maxXAndY.x = x;
}

void CameraFollowScr::freezY() {
    float y = transform()->position().y;
    minXAndY.y = maxXAndY.y = y;
}

void CameraFollowScr::refresh() {
    // Has to come before the fields are restored, because running eases would write their own
    // values over them.
    StopAllCoroutines();
    minXAndY = oldminXAndY;
    maxXAndY = oldmaxXAndY;
    addCords = oldaddCords;
    minMaxAcs = oldminMaxAcs;
    if (MyCameraScr* m = Mcs()) m->refresh();
}

void CameraFollowScr::refresh(float easeSpeed) {
    changeAddCords(oldaddCords, easeSpeed);
    // Both limits start at the camera and spread out to the restore values. The eases go on
    // holding the limits there after arrival.
    changeMinCords(oldminXAndY, easeSpeed);
    changeMaxCords(oldmaxXAndY, easeSpeed);
    if (MyCameraScr* m = Mcs()) m->refresh(easeSpeed);
}

// ---------------------------------------------------------------- eases

void CameraFollowScr::StartHeld(Held field, Vector2 start, Vector2 goal, float easeSpeed) {
    // These eases never end and resume in start order, so the newest of a field overwrites the
    // older ones in every step: stopping those changes nothing and keeps the list short.
    StopCoroutine(heldEases[field]);
    // One slot for each kind of ease, which is also how StopBoundEases finds them.
    heldEases[field] = StartCoroutine(HeldEase(field, start, goal, easeSpeed));
}

void CameraFollowScr::WriteHeld(Held field, Vector2 value) {
    switch (field) {
    case kMargin:
        margin = value;
        break;
    case kMin:
        minXAndY = value;
        break;
    case kMax:
        maxXAndY = value;
        break;
    case kMinMaxX:
        minXAndY.x = value.x;
        maxXAndY.x = value.y;
        break;
    case kMinMaxY:
        minXAndY.y = value.x;
        maxXAndY.y = value.y;
        break;
    case kAddToMin:
        addToMinXAndY = value;
        break;
    case kAddToMax:
        addToMaxXAndY = value;
        break;
    case kHeldCount:
        break;
    }
}

// Writes the start value first and, once t has reached 1, goes on writing the goal on each step. A
// direct change to the field lasts only until the next step unless the ease is stopped. At
// easeSpeed 0.5 the way takes about 2 s.
qx::Routine CameraFollowScr::HeldEase(Held field, Vector2 start, Vector2 goal, float easeSpeed) {
    float t = 0.f;
    for (;;) {
        WriteHeld(field, Vector2::Lerp(start, goal, t));
        t = std::min(t + qx::Time::fixedDeltaTime * easeSpeed, 1.f);
        co_await qx::NextStep{};
    }
}

qx::Routine CameraFollowScr::OffsetEase(Vector2 start, Vector2 goal, float easeSpeed) {
    float t = 0.f;
    for (;;) {
        t += qx::Time::fixedDeltaTime * easeSpeed;
        addCords = Vector2::Lerp(start, goal, t);
        // Checked after the write, so the final value is in place before the routine ends and lets
        // go of addCords.
        if (t > 1.f) break;
        co_await qx::NextStep{};
    }
}

qx::Routine CameraFollowScr::BoundsChange(Vector2 goalMin, Vector2 goalMax, float changeSpeed, int moveMode) {
    // The starting corners are read when the routine runs, so bounds narrowed just before the call
    // are the ones it widens from.
    Vector2 startMin = minXAndY, startMax = maxXAndY;
    if (moveMode == 0) {
        float t = 0.f;
        for (;;) {
            // Here changeSpeed is a rate of progress: 10 finishes in about a tenth of a second,
            // whatever the distance.
            t += qx::Time::fixedDeltaTime * changeSpeed;
            minXAndY = Vector2::Lerp(startMin, goalMin, t);
            maxXAndY = Vector2::Lerp(startMax, goalMax, t);
            if (t > 1.f) break;
            co_await qx::NextStep{};
        }
        co_return;
    }
    // Constant speed, once per frame; each corner stops on its goal while the other goes on.
    for (;;) {
        // Tested before the step, so bounds that already match end the routine without a write.
        if (Same(minXAndY, goalMin) && Same(maxXAndY, goalMax)) break;
        float step = changeSpeed * qx::Time::deltaTime;
        // Each coordinate moves by itself, so with 2 units to go in x and 6 in y, x arrives first
        // and then waits.
        minXAndY.x = MoveTowards(minXAndY.x, goalMin.x, step);
        minXAndY.y = MoveTowards(minXAndY.y, goalMin.y, step);
        maxXAndY.x = MoveTowards(maxXAndY.x, goalMax.x, step);
        maxXAndY.y = MoveTowards(maxXAndY.y, goalMax.y, step);
        // Waits for a frame and not for a fixed step, to match the deltaTime used for the step
        // length.
        co_await qx::NextFrame{};
    }
}

// ---------------------------------------------------------------- width, shake and queries

void CameraFollowScr::setScale(float width) {
    // Sets the goal as well, otherwise EaseWidth would pull the view back to the old width.
    camwid = newwid = width;
    if (qx::Camera* cam = qx::Camera::main()) cam->orthographicSize = MyCameraScr::OrthographicFor(width);
}

// Replaces a running shake instead of adding to it. An angle or jitter of 0 switches that part
// off.
void CameraFollowScr::startShake(float seconds, float angle, float jitter, int framesBetweenJitters) {
    shakeTime = seconds;
    shakeAngle = angle;
    shakeDelta = jitter;
    shakeDeltaSpd = framesBetweenJitters;
}

// A positive inset shrinks the tested area and a negative one widens it.
bool CameraFollowScr::InCamera(Vector3 position, float inset) const {
    return InCameraX(position, inset) && InCameraY(position, inset);
}

bool CameraFollowScr::InCameraX(Vector3 position, float inset) const {
    if (!tr) return false;
    // The distance is taken from the centre, so camwid acts as half of the view's width: with the
    // camera at 5, camwid 10 and inset 2, points strictly between -3 and 13 pass.
    return std::fabs(tr->position().x - position.x) < camwid - inset;
}

bool CameraFollowScr::InCameraY(Vector3 position, float inset) const {
    if (!tr) return false;
    // The height comes from the main camera, so without one the answer is false.
    qx::Camera* cam = qx::Camera::main();
    if (!cam) return false;
    return std::fabs(tr->position().y - position.y) < cam->orthographicSize - inset;
}

Vector3 CameraFollowScr::getPos() const {
    return transform()->position();
}

float CameraFollowScr::getTopWC() const {
    qx::Camera* cam = qx::Camera::main();
    // With no main camera, the height of this object stands in for the edge.
    if (!cam) return getPos().y;
    return cam->ScreenToWorldPoint({0, static_cast<float>(qx::Screen::height), 0}).y;
}

float CameraFollowScr::getBotWC() const {
    qx::Camera* cam = qx::Camera::main();
    if (!cam) return getPos().y;
    return cam->ScreenToWorldPoint({0, 0, 0}).y;
}

// Moves the value only as far as the dead zone demands: for a target at 10 and a zone of 2, 5
// becomes 8, 9 stays and 15 becomes 12.
Vector3 CameraFollowScr::LetMargin(Vector3 value, Vector3 targetPosition, Vector2 deadZone) {
    return {ClampLowerFirst(value.x, targetPosition.x - deadZone.x, targetPosition.x + deadZone.x),
            ClampLowerFirst(value.y, targetPosition.y - deadZone.y, targetPosition.y + deadZone.y), value.z};
}

// Uses the same shifted limits as toPlayer, but settles crossed ones differently, as
// ClampLowerFirst can land on the upper limit.
Vector3 CameraFollowScr::StayInZone(Vector3 value) const {
    Vector2 lo = minXAndY + addToMinXAndY, hi = maxXAndY + addToMaxXAndY;
    return {ClampLowerFirst(value.x, lo.x, hi.x), ClampLowerFirst(value.y, lo.y, hi.y), value.z};
}
