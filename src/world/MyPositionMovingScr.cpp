/*
 * Moves an object every frame, either towards a target's world position or through posQueue in
 * local coordinates. Awake records the state that refresh returns to. Update waits out the delay,
 * takes one step and calls Advance when a point is reached. In the one-way modes Advance lets
 * index run past the end and a later Update ends the walk; the other modes leave the order to
 * WaypointOrder::Next.
 */
#include "world/MyPositionMovingScr.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "world/WaypointOrder.h"

QX_COMPONENT(MyPositionMovingScr) {
    r.field("speed", &MyPositionMovingScr::speed)
        .field("onAwake", &MyPositionMovingScr::onAwake)
        .field("mode", &MyPositionMovingScr::mode)
        .field("delay", &MyPositionMovingScr::delay)
        .field("index", &MyPositionMovingScr::index)
        .field("index_turn", &MyPositionMovingScr::index_turn)
        .field("fromMyPos", &MyPositionMovingScr::fromMyPos)
        .field("toStartOnEnable", &MyPositionMovingScr::toStartOnEnable)
        .field("startAlwaysFrom0", &MyPositionMovingScr::startAlwaysFrom0)
        .field("posQueue", &MyPositionMovingScr::posQueue)
        .field("target", &MyPositionMovingScr::target)
        .method("Act", &MyPositionMovingScr::Act)
        .method("setActive", &MyPositionMovingScr::setActive)
        .method("setMode", &MyPositionMovingScr::setMode)
        .method("unblock", &MyPositionMovingScr::unblock)
        .method("refresh", &MyPositionMovingScr::refresh)
        .method("DoSomething", &MyPositionMovingScr::DoSomething)
        .method("AddThisPosition", &MyPositionMovingScr::AddThisPosition)
        .method("RevertCords", &MyPositionMovingScr::RevertCords)
        .method("GoToPointZero", &MyPositionMovingScr::GoToPointZero);
}

namespace {
constexpr float kTiny = 0.00001f;
} // namespace

void MyPositionMovingScr::Awake() {
    if (onAwake) isActive = true;
    // Has to precede the saving of startIndex, so that refresh also returns mode 4 to point 1.
    if (mode == 4) index = 1;
    const qx::Vector3 local = transform()->localPosition();
    if (fromMyPos)
        for (qx::Vector3& p : posQueue) p += local;
    startPos = local;
    startIndex = index;
    startSpeed = speed;
}

void MyPositionMovingScr::OnEnable() {
    if (!toStartOnEnable) return;
    index = 0;
    isActive = true;
    // An empty list falls back to startPos, since front() needs at least one point.
    transform()->SetLocalPosition(startAlwaysFrom0 && !posQueue.empty() ? posQueue.front() : startPos);
}

void MyPositionMovingScr::Update() {
    const float dt = qx::Time::deltaTime;
    // The delay holds the walk back: a mover can be set to start later than the others.
    if (delay > 0) {
        // The countdown runs even while the walk is blocked or inactive, and the frame that uses
        // it up does not move the object yet. refresh does not restore it.
        delay -= dt;
        return;
    }
    if (block || !isActive) return;
    qx::Transform* t = transform();
    // A target takes precedence over the list. Arrival does not end this mode, so the object
    // follows when the target moves on.
    if (qx::Transform* goal = target.get()) {
        t->SetPosition(qx::Vector3::MoveTowards(t->position(), goal->position(), speed * dt));
        return;
    }
    const int count = static_cast<int>(posQueue.size());
    const bool oneWay = mode == 0 || mode == 6;
    if (count == 0 || (oneWay && (index < 0 || index >= count))) {
        if (!oneWay) {
            isActive = false;
        } else if (mode == 6) {
            gameObject()->engine()->Destroy(gameObject());
        } else {
            isActive = false;
            // After three points index arrives here as 3. Once Act has been used it rewinds to 0;
            // otherwise it stays at 3, and merely setting isActive again ends the walk at once.
            if (isAct) index = 0;
        }
        return;
    }
    // A list that a caller shortened under the index: head for its last point.
    if (index < 0 || index >= count) index = index < 0 ? 0 : count - 1;
    const qx::Vector3 point = posQueue[static_cast<size_t>(index)];
    const qx::Vector3 now = qx::Vector3::MoveTowards(t->localPosition(), point, speed * dt);
    const bool reached = (now - point).magnitude() < kTiny;
    // A reached point is exact, so rounding never builds up over laps.
    t->SetLocalPosition(reached ? point : now);
    if (reached) Advance(count);
}

void MyPositionMovingScr::Advance(int count) {
    // One way runs past the end here; the next frame ends the walk.
    if (mode == 0 || mode == 6) {
        ++index;
        return;
    }
    switch (WaypointOrder::Next(mode, index, index_turn, count)) {
    case WaypointOrder::Then::JumpToStart:
        transform()->SetLocalPosition(startPos);
        break;
    case WaypointOrder::Then::JumpToPoint0:
        transform()->SetLocalPosition(posQueue.front());
        break;
    default:
        break;
    }
}

void MyPositionMovingScr::Act() {
    isActive = true;
    isAct = true;
}

void MyPositionMovingScr::goTo(qx::Vector3 new_pos, int new_mode) {
    // Already there: a walk under way keeps its list, mode and index.
    if ((transform()->localPosition() - new_pos).magnitude() < kTiny) return;
    index = 0;
    isActive = true;
    posQueue = {new_pos};
    mode = new_mode;
}

void MyPositionMovingScr::goTo(std::vector<qx::Vector3> new_pos, int new_mode) {
    index = 0;
    isActive = true;
    // An empty list is accepted; Update then treats it as a finished walk, which in mode 6
    // destroys the object.
    posQueue = std::move(new_pos);
    mode = new_mode;
}

void MyPositionMovingScr::changeTo(qx::Vector3 new_pos) {
    // After a finished one-way walk of 3 points index is 3, exactly where the new point lands, so
    // the walk continues to it. If Act's rewind set index to 0, it goes through the list again.
    posQueue.push_back(new_pos);
    isActive = true;
}

void MyPositionMovingScr::setPosAndSpeed(qx::Vector3 new_pos, float new_speed, int new_index,
                                         int new_index_turn) {
    // This is a world position, matching getPos, whereas the points and startPos are local.
    transform()->SetPosition(new_pos);
    speed = new_speed;
    index = new_index;
    index_turn = new_index_turn;
}

qx::Vector3 MyPositionMovingScr::getPos() const {
    return transform()->position();
}

void MyPositionMovingScr::refresh() {
    transform()->SetLocalPosition(startPos);
    // isActive, index_turn and the points stay as they are, so a stopped walk remains stopped.
    index = startIndex;
    speed = startSpeed;
}

void MyPositionMovingScr::AddThisPosition() {
    posQueue.push_back(transform()->localPosition());
}

void MyPositionMovingScr::RevertCords() {
    const qx::Vector3 local = transform()->localPosition();
    // Switches the points between offsets and positions: at local x 5 an offset of 2 becomes 7,
    // and the next call gives 2 again, provided the object has not moved in between.
    for (qx::Vector3& p : posQueue) p += fromMyPos ? local : -local;
    fromMyPos = !fromMyPos;
}

void MyPositionMovingScr::GoToPointZero() {
    if (!posQueue.empty()) transform()->SetLocalPosition(posQueue.front());
}

void MyPositionMovingScr::CopyDots(qx::Transform* dots) {
    // Clearing comes before the null check, so a null argument leaves an empty list.
    posQueue.clear();
    if (!dots) return;
    for (qx::Transform* child : dots->Children()) posQueue.push_back(child->localPosition());
}
