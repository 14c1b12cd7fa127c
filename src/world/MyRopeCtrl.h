#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Sprite;
}

// Authoring tool for ropes: a column of cells under the object, each hinged to the next. In mode 0
// the first cell holds the rope up (a kinematic body drawn as a small knot) and the last cell's
// hinge takes the far end from where it stands.
class MyRopeCtrl : public qx::Component {
public:
    qx::Color clr{0.16f, 0.16f, 0.16f, 1};
    int cellAmount = 10;
    float cellSize = 1;
    std::string cell; // the cell's template: a sprite, a rigid body and a hinge
    qx::Vector2 cellSpriteSize{0.1f, 1.08f};
    std::shared_ptr<qx::Sprite> sprite;
    int mode = 0;
    qx::Ref<qx::GameObject> oldGo;

    void CreateRope();
    // Lays the cells out evenly between the first and the last.
    void UpdatePos();
    // Leaves the cells as plain pictures: no hinges, no bodies.
    void Clear();
    // Authoring: every cell sprite gets the rope's colour and picture, all but the first its size.
    void OnValidate();
};
