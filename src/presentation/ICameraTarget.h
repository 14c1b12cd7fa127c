#pragma once
#include "platform/Math.h"
#include "platform/Transform.h"

// What the play camera reads of a camera target that a map places. The target component implements
// ICameraTarget; the camera keeps weak handles to it, so a destroyed target simply drops out.
struct CameraTargetInfo {
    int id = -2;      // -2 while inactive, else its activation number: the highest one wins
    int moveType = 1; // how the camera glides to it
    float speed = 10; // glide speed: units per second for glide 1, seconds for glide 2
    bool changeSize = false;
    float newSize = 15;
    float sizeSpeed = 1;
    bool changeAddCords = false;
    qx::Vector2 newAddCodrds;
    bool strongChange = false; // going back to the hero keeps the view width
};

class ICameraTarget {
public:
    virtual ~ICameraTarget() = default;
    virtual CameraTargetInfo GetCameraTargetInfo() const = 0;
    // What the camera follows while this target is chosen.
    virtual qx::Transform* GetCameraTargetTransform() const = 0;
};
