#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// One rectangle of a shift tile's movement area, centred on the antenna. Registers with the level's
// shared stuff when it is created; showing its marker comes with the shift tiles.
class AntenaForShift : public qx::Component {
public:
    bool isShow = false;
    int zoneId = 0;
    qx::Vector2 zone{1, 1}; // full width and height
    float dx = 0.2f;

    void Awake() override;
};
