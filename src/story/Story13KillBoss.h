#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "story/RespawnHook.h"

class ShiftTileScr;
namespace qx {
class GameObject;
class Transform;
class VhsDistortion;
} // namespace qx

namespace StoryOnly {

// The boss's defeat, played when its object is first shown: glitch walls, the kill box parked and
// locked, the screen's tape distortion flickering on and off, and the hero let go a few seconds on.
class Story13KillBoss : public qx::Component {
public:
    qx::Ref<qx::Transform> grn, blu, red;
    qx::Ref<qx::Transform> boss;
    qx::Ref<qx::Transform> CP;
    qx::Ref<ShiftTileScr> sts;
    qx::Ref<qx::GameObject> letter1;
    qx::Ref<qx::GameObject> reye1, reye2;
    qx::Ref<qx::GameObject> glitchWall;
    qx::Ref<qx::GameObject> glitchInst;
    std::string gw; // the glitch wall template
    qx::Vector3 blockPos{93, 5, 0};
    std::vector<qx::Ref<qx::GameObject>> toEnable, toDisable;
    // The play camera's tape distortion; unset, the main camera's own.
    qx::Ref<qx::VhsDistortion> vhs;
    qx::Vector3 cpPos{84.5f, 1.5f, 0};

    void Awake() override;
    void Refresh();
    void CreateLetter();
    void EnableVHS();
    void DisableVHS();
    void CancelVHS();

private:
    void SetVHS(bool on);
    RespawnHook respawn;
};

} // namespace StoryOnly
