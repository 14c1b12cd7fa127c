#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Camera;
}

// Pins its object at an offset from the camera view's lower-left corner when it is created.
class MyPostionFromCameraScr : public qx::Component {
public:
    qx::Vector2 addDel;
    int mode = 0;
    qx::Ref<qx::Camera> cam;

    void Awake() override { Place(); }
    void Start() override { Place(); }
    // Authoring: keeps the object's present offset from the corner.
    void DoSomething();

private:
    qx::Camera* Cam();
    void Place();
};
