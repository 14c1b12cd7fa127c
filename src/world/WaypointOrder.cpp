/*
 * Stepping rules for waypoint movers that keep no state of their own: index, index_turn and
 * ostatok belong to the caller and are updated in place.
 */
#include "world/WaypointOrder.h"

#include "platform/Transform.h"

WaypointOrder::Then WaypointOrder::Next(int mode, int& index, int& index_turn, int count) {
    switch (mode) {
    case 0:
        // On End, index equals count and is no longer a valid point.
        return ++index < count ? Then::Go : Then::End;
    case 1:
        // count must not be zero here.
        index = (index + 1) % count;
        return Then::Go;
    case 2:
        index += index_turn;
        if (index >= count) {
            // With three points, going on from index 2 leads to 1, so the end point is not visited
            // twice.
            index = count - 2;
            index_turn = -1;
        } else if (index < 0) {
            index = 1;
            index_turn = 1;
        }
        // A one-point list has nowhere to turn to.
        if (index < 0 || index >= count) index = 0;
        return Then::Go;
    case 3:
    case 4:
        if (++index < count) return Then::Go;
        index = 0;
        return mode == 3 ? Then::JumpToStart : Then::JumpToPoint0;
    default:
        return Then::Go;
    }
}

bool WaypointOrder::Walk(qx::Transform* t, const qx::Vector3& point, float distance, float& ostatok) {
    const float move = distance + ostatok;
    ostatok = 0;
    const qx::Vector3 here = t->localPosition();
    const float d = (point - here).magnitude();
    if (move < d) {
        t->SetLocalPosition(here + (point - here) / d * move);
        return false;
    }
    t->SetLocalPosition(point);
    // A move of 0.5 over a distance of 0.3 leaves 0.2, which the next call adds to its own
    // distance.
    ostatok = move - d;
    return true;
}
