#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

// A star of the last sky: it may take a colour of its own, and it may twinkle through its glints.
class Story20Stars : public qx::Component {
public:
    bool randomColor = false;
    int mode = 0;  // 0 still, else twinkling
    float fps = 10;
    float time = 0;
    std::vector<qx::Ref<qx::GameObject>> gameObjects;  // the glints
    std::vector<qx::Color> colors;
    int index = 0;

    void Awake() override;
    void Update() override;
};
