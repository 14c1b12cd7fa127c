#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
}

// An authoring aid for flat shadows: the points of a shadow outline taken from marker children.
class My2DShadowCreator : public qx::Component {
public:
    std::vector<qx::Vector3> coordinate;
    qx::Ref<qx::GameObject> shadowTr;

    // The local positions of the children of the second child, in order.
    void CoordinateByDots();
    // The referred object's first child takes its place.
    void CreateShadow();
};
