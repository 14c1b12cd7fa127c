#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace StoryOnly {

// The last chapter's controller. Falling out of the bottom of the scene ends the story in the
// menu's lift; the spider's true ending zooms the camera far out, glides it to the closing view and
// shows the end text, and a click on the end leads to the menu, in the lift too.
class Story20Scr : public qx::Component {
public:
    qx::Ref<qx::Transform> bottomTrigger;
    qx::Ref<qx::GameObject> finGO, black, text;
    bool isLiftEnd = false;  // the lift ending has begun
    bool flag = false;       // the end was clicked
    float cameraSizeDelay = 8, endWidth = 40, endWidthSpeed = 0.025f;
    float cameraGoDelay = 16;
    qx::Vector2 endPlace{96, 76};
    float endPlaceSpeed = 1;
    float menuDelay = 6.5f;
    float liftMenuDelay = 1;
    float fastTimeScale = 6;  // developer key P; O sets 1 again

    void Update() override;
    void LiftEnd();
    void TrueEnd();
    void CameraSize();
    void CameraGo();
    void ClickEnd();
    void GoMenu();
    void Click() {}
};

} // namespace StoryOnly
