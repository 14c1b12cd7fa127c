#pragma once

namespace qx {
class Transform;
struct Vector3;
} // namespace qx

// The walking orders of the waypoint movers: after point `index` is reached, which point comes
// next. 0 one way, 1 loop, 2 back and forth, 3 loop with a jump back to the start position,
// 4 loop with a jump back to point 0; other modes stay on the point.
struct WaypointOrder {
    enum class Then { Go, End, JumpToStart, JumpToPoint0 };
    static Then Next(int mode, int& index, int& index_turn, int count);
    // Walks the object `distance` plus what `ostatok` holds towards `point`. On reaching it the
    // object stands exactly there, `ostatok` keeps the rest of the way and the result is true.
    static bool Walk(qx::Transform* t, const qx::Vector3& point, float distance, float& ostatok);
};
