#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class ElevatorScr;

namespace StoryOnly {

// Chapter 9's end: the lift goes up with the hero, the camera looks up after it, and the chapter
// is won a moment later.
class Story9Scr : public qx::Component {
public:
    qx::Ref<qx::GameObject> elevator;  // carries the story lift
    qx::Vector2 cameraOffset{-1.5f, 10};
    float winDelay = 3;

    void GoEnd();
    void NextChapt();

private:
    void RideAlong(ElevatorScr& lift, qx::Vector3 from);
};

} // namespace StoryOnly
