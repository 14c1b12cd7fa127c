#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

// One numbered button of the path point list.
class ClkPointButtonScr : public qx::Component {
public:
    int id = 0;
    void Awake() override;
    void click();
    void setId(int n);
    void setColor(bool isSelected);
};

// One catalogue button: chooses its type code for placing.
class ConStuffButtonScr : public qx::Component {
public:
    int id = 0;
    void Awake() override;
    void click();
    void ss();
};

// A button that switches panels while an object is selected.
class ClkEnableGoConScr : public qx::Component {
public:
    qx::Ref<qx::GameObject> enable, disable, change;
    void Awake() override;
    void click();
};
