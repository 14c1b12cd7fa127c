#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class StuffColor;

// Chapter 6's watch over the hero's colours: dressed in the two colours of the paint areas it
// gets armour against light hits. It also moves the two robots aside for the way on.
class Story6Events : public qx::Component {
public:
    qx::Ref<qx::Transform> robot1, robot2;
    qx::Ref<StuffColor> clr1, clr2;  // body colour, trousers colour
    qx::Vector3 robot1Place{347, -8, 0};
    qx::Vector3 robot2Place{353, 8.5f, 0};

    void Update() override;
    void PassByRobot();

    // Colours that differ by less than rounding.
    static bool SameColor(qx::Color a, qx::Color b);
};

// Chapter 6's hint: once asked for, a finger points at the big guide robot as soon as the robot has
// come left of histX.
class Story6ShowFinger : public qx::Component {
public:
    float histX = 0;
    qx::Ref<qx::Transform> bigHist;
    qx::Ref<qx::GameObject> finger;
    int state = 0;  // 0 not asked, 1 waiting for the robot, 2 shown
    float timer = 3;

    void ShowFinger();
    void Update() override;

private:
    bool RobotIsLeft() const;
};
