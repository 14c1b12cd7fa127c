#pragma once
#include <vector>

#include "platform/Math.h"
#include "world/MoveQueue.h"

// The walk in jumps shared by the jumping walkers of scene objects and of interface elements: one
// jump of at most `jump` towards point `index`, and the next index once it is reached.
struct JumpWalk {
    enum class After { Walking, Stopped, Remove };

    // Moves `pos`; tells what the walker does next.
    static After Step(const std::vector<qx::Vector3>& points, qx::Vector3& pos, int& index, int& indexGo,
                      float jump, MoveQueue order);
};
