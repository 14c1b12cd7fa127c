#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "world/MoveQueue.h"

// Walks its object through points at an exact speed: the step that reaches a point keeps what is
// left of it for the next one, so corners cost no time.
class MyAccuratePositionMovingScr : public qx::Component {
public:
    std::vector<qx::Vector3> posList;
    float speed = 1;
    MoveQueue moveQueue = MoveQueue::cycle;
    int index = 0;
    int index_dir = 1;
    bool enable = true;
    bool fromMyPos = false;
    float ostatok = 0;

    void Awake() override;
    void Update() override;

private:
    // The next index after reaching one; false when the walk is over.
    bool Next(int count);
};
