#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Transform;
}

// Chapter 2: when the hero passes the robot, the robot's shift tile jumps ahead to its next post.
class Story2Event : public qx::Component {
public:
    qx::Ref<qx::Transform> robot1;          // carries the shift tile
    qx::Vector3 passPos{151, 21, 0};        // where the tile goes, set in the scene

    void PassByRobot();
};
