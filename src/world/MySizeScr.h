#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// Holds the size of a resizable object in world units; the map language reads it.
class MySizeScr : public qx::Component {
public:
    qx::Vector2 size{1, 1};
};
