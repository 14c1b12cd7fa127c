/*
 * Walks an object through posList in local coordinates, spending speed * deltaTime per frame.
 * Update hands the current point to WaypointOrder::Walk; when that returns true, Next chooses the
 * following index or ends the walk. ostatok carries the unused part of a step between calls.
 */
#include "world/MyAccuratePositionMovingScr.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "world/WaypointOrder.h"

QX_COMPONENT(MyAccuratePositionMovingScr) {
    r.field("posList", &MyAccuratePositionMovingScr::posList)
        .field("speed", &MyAccuratePositionMovingScr::speed)
        .field("moveQueue", &MyAccuratePositionMovingScr::moveQueue)
        .field("index", &MyAccuratePositionMovingScr::index)
        .field("enable", &MyAccuratePositionMovingScr::enable)
        .field("fromMyPos", &MyAccuratePositionMovingScr::fromMyPos);
}

void MyAccuratePositionMovingScr::Awake() {
    if (!fromMyPos) return;
    const qx::Vector3 local = transform()->localPosition();
    for (qx::Vector3& p : posList) p += local;
}

bool MyAccuratePositionMovingScr::Next(int count) {
    switch (moveQueue) {
    case MoveQueue::cycle:
        index = (index + 1) % count;
        return true;
    case MoveQueue::pingPong:
        index += index_dir;
        if (index >= count || index < 0) {
            index_dir = -index_dir;
            // With 3 points, 2 + 1 gives 3; the direction flips and two back gives 1, so the end
            // point is not targeted twice running.
            index += 2 * index_dir; // back from the end point
        }
        // A single point bounces from 1 to -1, hence the fallback to 0.
        if (index < 0 || index >= count) index = 0;
        return true;
    case MoveQueue::jumpToStart:
        if (++index >= count) {
            // The object is placed on point 0 at once, so the next goal is point 1, if there is
            // one.
            index = count > 1 ? 1 : 0;
            transform()->SetLocalPosition(posList.front());
        }
        return true;
    case MoveQueue::someThingInTheEnd:
        if (++index >= count) {
            gameObject()->engine()->Destroy(gameObject());
            return false;
        }
        return true;
    default: // oneWay
        if (++index >= count) {
            index = count - 1;
            enable = false;
            return false;
        }
        return true;
    }
}

void MyAccuratePositionMovingScr::Update() {
    const int count = static_cast<int>(posList.size());
    if (!enable || count == 0) return;
    if (index < 0 || index >= count) index = 0;
    const qx::Vector3 point = posList[static_cast<size_t>(index)];
    if (!WaypointOrder::Walk(transform(), point, speed * qx::Time::deltaTime, ostatok)) return;
    // The walk has ended, so its remainder must not lengthen the first step if enable is set
    // again.
    if (!Next(count)) ostatok = 0;
}
