#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class GlitchWall;
namespace qx {
class GameObject;
}

namespace StoryOnly {

// A bot the chapter 13 boss leaves behind: a glitch flashes where it appears, then the bot is there,
// pushed down (mode 0) or homing on the hero (mode 1).
class Story13KillBotAtack : public qx::Component {
public:
    qx::Ref<GlitchWall> gw;
    qx::Ref<qx::GameObject> obj;
    int mode = 0;

    void Awake() override;
    void Set(qx::Vector3 pos);
    void Createobj();
    void SetSpeed(qx::Vector2 v);

private:
    void Appear();
};

} // namespace StoryOnly
