#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

// Authoring: turns its first child, a car with a path mover, into a train of `count` cars spaced
// evenly along that path.
class CreateTrainScr : public qx::Component {
public:
    qx::Ref<qx::GameObject> go; // the car being placed
    int count = 1;
    std::vector<qx::Vector3> list;
    float dist = 0;
    float dl = 0;
    qx::Vector3 v;

    void createTrain();
};
