#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Joystick;
}

// Lets the player look around the level with an on-screen stick; the camera goes back to the hero
// a few seconds after the stick is let go.
class CameraMoveJoystick : public qx::Component {
public:
    qx::Ref<qx::Joystick> joystick;
    bool activate = false;
    qx::Vector2 dir;
    float fixTime = 3;

    void Update() override;
    void SetActive(bool flag);
    void GoToPlayer();
};
