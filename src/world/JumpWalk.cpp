/*
 * Advances a walker by one jump and picks its next point; the caller keeps pos, index and indexGo
 * between calls and acts on the returned After.
 */
#include "world/JumpWalk.h"

#include "platform/FieldCodecs.h"

JumpWalk::After JumpWalk::Step(const std::vector<qx::Vector3>& points, qx::Vector3& pos, int& index,
                               int& indexGo, float jump, MoveQueue order) {
    const int count = static_cast<int>(points.size());
    if (count == 0) return After::Stopped;
    if (index < 0 || index >= count) index = index < 0 ? 0 : count - 1;
    const qx::Vector3 point = points[static_cast<size_t>(index)];
    // A jump ends at the point even if shorter: with 2.5 to go and jump 1, the steps are 1, 1 and
    // 0.5.
    const qx::Vector3 now = qx::Vector3::MoveTowards(pos, point, jump);
    if ((now - point).magnitude() >= 0.00001f) {
        pos = now;
        return After::Walking;
    }
    pos = point; // a reached point is exact
    if (order == MoveQueue::cycle) {
        // The whole list, round and round.
        index = (index + 1) % count;
        return After::Walking;
    }
    index += indexGo;
    if (index >= 0 && index < count) return After::Walking;
    switch (order) {
    case MoveQueue::jumpToStart:
        pos = points.front();
        // The walker is already on point 0, so it heads for point 1.
        index = count > 1 ? 1 : 0;
        return After::Walking;
    case MoveQueue::pingPong:
        // With three points, index 3 turns back to 1 and index -1 turns forward to 1, so the end
        // point is not visited twice running.
        if (index >= count) {
            indexGo = -1;
            index = count - 2;
        } else {
            indexGo = 1;
            index = 1;
        }
        if (index < 0 || index >= count) index = 0; // one point: nowhere to turn to
        return After::Walking;
    case MoveQueue::someThingInTheEnd:
        return After::Remove;
    default:
        // Undoing the advance keeps the index valid for another call.
        index -= indexGo; // on the last point
        return After::Stopped;
    }
}

QX_FIELD_TYPE(MoveQueue);
