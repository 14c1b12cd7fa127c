#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

// A camera zone of hand-built levels: on every entry of the local hero it eases the camera's
// offset, bounds and view width, or eases everything back to the camera's restore values.
class ChangeCameraScr : public qx::Component {
public:
    bool isRefresh = false;
    float speed = 1.f;
    float newSize = 0.f; // a view half-width; 0 keeps it
    qx::Vector2 newAddCords;
    qx::Vector2 newMinXandY; // zero keeps it
    qx::Vector2 newMaxXandY; // zero keeps it

    void Awake() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
};
