#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

// The editor's component of a placed object. So far it carries the catalogue entry's settings as
// data (the play loader reads the cell and scale flags); the editing behaviour comes with the
// editor.
class ConstructorObjScr : public qx::Component {
public:
    int type = 0;         // catalogue type code
    qx::Vector2 size;     // width and height in world units
    bool isCell = false;  // play: one copy per unit cell
    bool isScale = false; // sized by scaling
    bool isConst = false; // fixed size: dragging only moves it
    bool isWtoH = false;  // with isScale: height always equals width
    bool affectColorToChildren = true;
    bool isConstLayer = false;
    qx::Vector2 posShift;
    qx::Vector2 scaleShift;
    float minScale = 0.5f;
    // Extra look parts that parameter values switch (text label, arrow, alternative pictures).
    std::vector<qx::Ref<qx::GameObject>> dopObj;
    int id = 0;
    float rotateSpeed = 0;
    int state = 1;
    std::string parentId_FL;
    qx::Color myColor = qx::Color::white();
    qx::Color defColor = qx::Color::white();
    int defLayer = 0;
    bool isMenu = false;
    int myObj = 0;
};
