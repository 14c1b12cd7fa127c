#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class GlitchWall;
class ShiftTileScr;
namespace qx {
class GameObject;
}

namespace StoryOnly {

// Chapter 11: two red buttons that glitch a pushed tile back to where it started.
class Story11Scr : public qx::Component {
public:
    qx::Ref<ShiftTileScr> sts, sts2;
    qx::Vector3 startPos, startPos2;
    qx::Ref<qx::GameObject> gw;  // the glitch-wall prototype, kept inactive in the scene
    // How far the second tile may stray before its button brings it back.
    float farEnough2 = 5.f;

    void ClickRedButton();
    void ClickRedButton2();

private:
    GlitchWall* MakeWall();
};

} // namespace StoryOnly
