#pragma once
#include <string>
#include <vector>

#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

class ShiftTileScr;

// What the finger and tilt tiles share: the piece under a shift tile that pushes it at its own
// speed, along both axes (type 0), only across (1) or only up and down (2). Its list is
// [axis type, speed]; the arrows show the axes it may move along.
class AxisTileScr : public qx::Component, public ParameterHolder {
public:
    int type = 0;
    qx::Ref<qx::Transform> tr;
    float speed = 10;
    qx::Ref<ShiftTileScr> sts;
    qx::Ref<qx::GameObject> arrow_w;
    qx::Ref<qx::GameObject> arrow_h;

    void Awake() override;

    // The fraction dropped; a value past the int range (or not a number) gives the smallest int.
    void setType(float t);
    void setSpeed(float s) { speed = s; }
    // Authoring: a type below 0 becomes 2, one above 2 becomes 0, and the arrows follow.
    void OnValidate();

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;

protected:
    // Hands the push on at this tile's speed; a zero push leaves the shift tile's speed alone.
    void Push(float x, float y);
};
