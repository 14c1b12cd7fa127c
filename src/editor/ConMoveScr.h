#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

// The path data of a placed editor object: the mode (-1: no path), the speed and the point markers
// in path order (the template holds point 0).
class ConMoveScr : public qx::Component {
public:
    int moveType = -1;
    float speed = 5;
    std::vector<qx::Ref<qx::GameObject>> mpList;
    // The map's curve whose shape the path follows in play ("curves/NAME.curve"), empty for none.
    std::string curve;
};
