#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

// Walks its object's local scale through a list of scales at `speed` per second, once or looping;
// mode 1 switches the object off at the end of a single walk.
class ScaleMovingScr : public qx::Component {
public:
    std::vector<qx::Vector3> scaleQueue;
    float speed = 0.1f;
    bool isLoop = false;
    int mode = 0;
    bool speedIsTime = false; // speed is read as the seconds to the first scale
    bool onAwake = true;
    int index = 0;
    bool isActive = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Act();
    void changeTo(qx::Vector3 scale);
    void DoSomething();
};
