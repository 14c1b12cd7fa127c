/*
 * Walks the object through posQueue while isActive: WaypointOrder::Walk moves it towards the
 * current point, and on arrival WaypointOrder::Next chooses the next index and says whether to
 * stop or jump. goTo, changeTo and CopyDots alter the points, and refresh restores the values
 * Awake saved.
 */
#include "world/PositionMovingScr.h"

#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "presentation/SpriteLine.h"
#include "world/WaypointOrder.h"

QX_COMPONENT(PositionMovingScr) {
    r.field("speed", &PositionMovingScr::speed)
        .field("onAwake", &PositionMovingScr::onAwake)
        .field("mode", &PositionMovingScr::mode)
        .field("index", &PositionMovingScr::index)
        .field("fromMyPos", &PositionMovingScr::fromMyPos)
        .field("posQueue", &PositionMovingScr::posQueue)
        .method("setActive", &PositionMovingScr::setActive)
        .method("refresh", &PositionMovingScr::refresh);
}

void PositionMovingScr::Awake() {
    if (onAwake) isActive = true;
    if (mode == 4) index = 1;
    const qx::Vector3 local = transform()->localPosition();
    if (fromMyPos)
        for (qx::Vector3& p : *posQueue) p += local;
    startPos = local;
    // Saved after the mode 4 change above, so refresh() goes back to point 1 in that mode.
    startIndex = index;
    startSpeed = speed;
}

void PositionMovingScr::Update() {
    if (!isActive) return;
    const std::vector<qx::Vector3>& points = *posQueue;
    const int count = static_cast<int>(points.size());
    // With 3 points and index 3, mode 0 stops here, while other modes are brought back to point 2
    // below.
    if (count == 0 || (mode == 0 && index >= count)) {
        isActive = false;
        return;
    }
    if (index < 0 || index >= count) index = index < 0 ? 0 : count - 1;
    qx::Transform* t = transform();
    if (!WaypointOrder::Walk(t, points[static_cast<size_t>(index)], speed * qx::Time::deltaTime, ostatok)) return;
    switch (WaypointOrder::Next(mode, index, index_turn, count)) {
    case WaypointOrder::Then::End:
        isActive = false;
        ostatok = 0;
        break;
    case WaypointOrder::Then::JumpToStart:
        t->SetLocalPosition(startPos);
        break;
    case WaypointOrder::Then::JumpToPoint0:
        t->SetLocalPosition(points.front());
        break;
    default:
        break;
    }
}

void PositionMovingScr::goTo(qx::Vector3 new_pos, int new_mode) {
    index = 0;
    isActive = true;
    // One point is left, which is why index goes back to 0.
    posQueue->assign(1, new_pos);
    mode = new_mode;
}

void PositionMovingScr::changeTo(qx::Vector3 new_pos) {
    // Added at the end with index unchanged, so points still ahead are walked first.
    posQueue->push_back(new_pos);
    isActive = true;
}

// Leaves isActive and the points alone, so a stopped walk stays stopped.
void PositionMovingScr::refresh() {
    transform()->SetLocalPosition(startPos);
    index = startIndex;
    speed = startSpeed;
}

void PositionMovingScr::CopyDots(qx::Transform* dots) {
    // Cleared before the null test, so null dots leave an empty path, on which Update goes
    // inactive.
    posQueue->clear();
    if (!dots) return;
    for (qx::Transform* child : dots->Children()) posQueue->push_back(child->localPosition());
}
