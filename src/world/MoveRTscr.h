#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "world/MoveQueue.h"

// Walks an interface element through points in jumps: `jump` units towards the next point once
// every `delay` seconds, in the order `queueType`.
class MoveRTscr : public qx::Component {
public:
    std::vector<qx::Vector3> posQueue;
    float delay = 0.1f;
    float jump = 0.5f;
    int index = 1;
    int indexGo = 1;
    bool fromMyPos = true;
    MoveQueue queueType = MoveQueue::jumpToStart;
    float timer = 0;
    bool isActive = true;

    void Awake() override;
    void Update() override;
    void AddThisPoint();

private:
    qx::Vector3 Here() const;
    void Put(qx::Vector3 p);
};
