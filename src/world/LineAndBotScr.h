#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class MyLine;

// Draws the path of the object's waypoint walker as a line, and takes the walker's points back
// from the line's dots.
class LineAndBotScr : public qx::Component {
public:
    qx::Ref<MyLine> line;

    void CreateLine();
    void AddPosForBot();
};
