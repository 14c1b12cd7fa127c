#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

// Walks its object through points in jumps: `jump` units towards the next point once every `delay`
// seconds. Mode 0 loops with a jump back to point 0, 1 goes back and forth, 2 removes the object
// after the last point.
class MyTeleportMovingScr : public qx::Component {
public:
    std::vector<qx::Vector3> posQueue;
    float delay = 0.1f;
    float jump = 0.5f;
    int index = 1;
    int indexGo = 1;
    int mode = 0;
    bool fromMyPos = false;
    float timer = 0;

    void Awake() override;
    void Update() override;

    void GoToPos0();
    void AddPoint();
    void ConvetToMyPos();

private:
    void Jump();
};
