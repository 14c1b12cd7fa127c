#pragma once
#include "platform/Component.h"

// Authoring: gives every child a path mover between two heights above its own x.
class Editor_AddMoveGoToAll : public qx::Component {
public:
    float speed = 4;
    int mode = 4;
    bool onAwake = true;
    float y1 = 0;
    float y2 = 0;

    void AddToChild();
};
