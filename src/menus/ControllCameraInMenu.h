#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

// Slides the menu camera and its layers between the main view (0) and the story view (1).
class ControllCameraInMenu : public qx::Component {
public:
    qx::Ref<qx::Transform> front1, menu, story;
    // The camera moved; empty: the menu's camera (MyCameraScr).
    qx::Ref<qx::Transform> cam;

    void CameraControll(int position);
};

// A panel switch: at creation it shows its scale of 1 and hides its object; each call flips between
// scale 0 with `menu` shown and scale 1 with `menu` hidden.
class RectTransformScr : public qx::Component {
public:
    qx::Ref<qx::GameObject> menu;

    void Awake() override;
    void ChangeScale();
};
