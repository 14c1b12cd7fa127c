#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Joystick;
}

// The controls of a test play from the editor: back to the editor, teleport the hero to a tapped
// point, restart, super mode, a camera stick and camera recentring.
class TestSceneScr : public qx::Component {
public:
    bool isTp = false;
    bool flag = false; // the release that ended the press on the teleport button has passed
    bool isSuper = false;
    qx::Ref<qx::Joystick> joystick;

    void Update() override;

    void goToEdit();
    void teleportTo();
    void restart();
    void ClkSuper();
    void ClickRefresh();
};
